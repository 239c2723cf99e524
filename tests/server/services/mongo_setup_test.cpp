// Opening the storage: seeding, the start-up reset and the component's start.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "mongo_test_support.h"
#include "server/services/storage/device_credential.h"
#include "server/services/storage/hot_queries.h"

namespace {

using store::Collection;
using store::Document;

// Opens the storage on databases in different states and checks what the start makes of them:
// empty, already seeded, partly filled by an operator, left behind by a crash, or impossible to
// open. RawStore plants documents before Start without going through the models, and so can hold
// fields they do not carry. The start seeds only where no information document exists, clears
// online marks and held bots, and replaces raw device ids with digests.
class MongoSetup : public ::testing::Test, protected store_test::MongoFixture {};

TEST_F(MongoSetup, FirstStartSeedsTheInformationDocumentAndFourRoomTypes) {
    auto mongo = Start();
    EXPECT_TRUE(std::filesystem::exists(DatabaseFile()));
    ASSERT_EQ(mongo->serverInformations.count(), 1);
    const auto information = mongo->ReturnServerInformations();
    ASSERT_TRUE(information);
    EXPECT_EQ(information->gameActiveVersion, "42");
    EXPECT_EQ(information->updateLink, "https://example.invalid/update");
    EXPECT_EQ(information->canPlay, 0);  // matchmaking stays closed
    EXPECT_EQ(information->chanceBot, 0);
    EXPECT_FALSE(information->apiToken);
    EXPECT_FALSE(information->linkTutorial);
    EXPECT_FALSE(information->slides);

    // The fields of a type are joined by commas and the types by a bar, with none after the last.
    // A reader splits the text by position, so the order of the fields matters as much as their
    // values.
    EXPECT_EQ(mongo->GetAllTypes(),
              "0,مبتدی,200,0,300,1,150,0,0,-1|"
              "1,بازی با بزرگان,5000,1,6500,3,3000,1,0,-1|"
              "2,حرفه ای,1000,0,1400,2,650,0,0,-1|"
              "3,دوستانه,5000,1,5000,0,3000,0,2000,0");
    const auto friendRooms = mongo->FindTypesWithId(3);
    ASSERT_TRUE(friendRooms);
    EXPECT_EQ(friendRooms->_3thCoin, 2000);
    EXPECT_FALSE(mongo->FindTypesWithId(4));
}

TEST_F(MongoSetup, ASecondStartSeedsNothing) {
    // The returned storage is a temporary and is gone at the end of this statement, so the second
    // start finds a closed database that is already seeded.
    Start();
    auto mongo = Start();
    EXPECT_EQ(mongo->serverInformations.count(), 1);
    EXPECT_EQ(mongo->types.count(), 4);
}

TEST_F(MongoSetup, AnExistingInformationDocumentPreventsTheRoomTypes) {
    // The information document alone decides whether seeding runs. With one present the room types
    // are not added either, although there are none.
    RawStore()->insertOne(Collection::ServerInformations, {{"canPlay", 1}, {"apiToken", "t"}});
    auto mongo = Start();
    EXPECT_EQ(mongo->types.count(), 0);
    EXPECT_EQ(mongo->serverInformations.count(), 1);
    EXPECT_EQ(mongo->ReturnServerInformations()->canPlay, 1);
    // A field missing from an existing document stays absent; the start does not fill it with the
    // seed value.
    EXPECT_FALSE(mongo->ReturnServerInformations()->gameActiveVersion);
}

// Without an information document seeding does run, but it skips an id already in use. Type 1
// stays "ours", and 0, 2 and 3 are added beside it, which makes four.
TEST_F(MongoSetup, SeedingKeepsARoomTypeTheOperatorAlreadyMade) {
    RawStore()->insertOne(Collection::Types, {{"_id", 1}, {"name", "ours"}, {"entryCoin", 7}});
    auto mongo = Start();
    EXPECT_EQ(mongo->serverInformations.count(), 1);
    EXPECT_EQ(mongo->types.count(), 4);
    EXPECT_EQ(mongo->FindTypesWithId(1)->name, "ours");
    EXPECT_EQ(mongo->FindTypesWithId(2)->entryCoin, 1000);
}

TEST_F(MongoSetup, StartClearsTheOnlineMarksAndHeldBotsACrashLeftBehind) {
    {
        // Lives only in this block, so the raw connection is closed before Start opens the
        // database.
        auto raw = RawStore();
        raw->insertOne(Collection::UserAccount, {{"_id", "10000001"}, {"internalId", 5}});
        raw->insertOne(Collection::UserAccount,
                       {{"_id", "10000002"}, {"internalId", -1}, {"extra", "kept"}});
        // This -9 and the 0 below show that any mark other than -1 is reset, not just positive
        // ones.
        raw->insertOne(Collection::UserAccount, {{"_id", "10000003"}, {"internalId", -9}});
        raw->insertOne(Collection::UserAccount, {{"_id", "10000004"}, {"internalId", 0}});
        // Only a record with both isCpu 1 and inGame 1 is a held bot and gets released. 10000003
        // has isCpu 0 and must keep its inGame of 1.
        raw->insertOne(Collection::Values, {{"_id", "10000001"}, {"isCpu", 1}, {"inGame", 1}});
        raw->insertOne(Collection::Values, {{"_id", "10000002"}, {"isCpu", 1}, {"inGame", 0}});
        raw->insertOne(Collection::Values,
                       {{"_id", "10000003"}, {"isCpu", 0}, {"inGame", 1}, {"extra", "kept"}});
    }
    auto mongo = Start();
    for (const auto& account : mongo->userAccounts.find())
        EXPECT_EQ(account.internalId, -1) << *account.id;
    EXPECT_EQ(mongo->values.count(hot_queries::BotsByState(1, 1)), 0);
    // Records that needed no change are not rewritten (a rewrite would drop "extra").
    auto raw = RawStore();
    EXPECT_EQ(raw->findOne(Collection::UserAccount, hot_queries::ById("10000002"))->at("extra"),
              "kept");
    EXPECT_EQ(raw->findOne(Collection::Values, hot_queries::ById("10000003"))->at("inGame"), 1);
    // Store order is kept.
    const auto accounts = mongo->userAccounts.find();
    ASSERT_EQ(accounts.size(), 4u);
    EXPECT_EQ(accounts[0].id, "10000001");
    EXPECT_EQ(accounts[3].id, "10000004");
}

// A value already in digest form must not be digested again, or each restart would change it and
// the device would no longer match its account. An empty id stays empty.
TEST_F(MongoSetup, StartStoresEveryRawDeviceIdAsItsDigestAndLeavesDigestsAlone) {
    const std::string digest = DeviceCredentialDigest("already-digested");
    // In text order the first raw id comes before the "sha256:" prefix and the "zz" one after it,
    // so a search that covers only one side of the prefix would miss one of them.
    struct Case {
        const char* id;
        std::string stored;
        std::string afterStart;
    } cases[] = {
        {"10000001", "3fb46f54aa001673e0751c5fc197548e",
         DeviceCredentialDigest("3fb46f54aa001673e0751c5fc197548e")},
        {"10000002", "zz-sorts-after-the-prefix",
         DeviceCredentialDigest("zz-sorts-after-the-prefix")},
        {"10000003", digest, digest},
        {"10000004", "", ""},
    };
    {
        auto raw = RawStore();
        for (const auto& c : cases)
            raw->insertOne(Collection::UserAccount, {{"_id", c.id}, {"deviceId", c.stored}});
    }
    auto mongo = Start();
    for (const auto& c : cases)
        EXPECT_EQ(mongo->FindAccountWithId(c.id)->deviceId, c.afterStart) << c.stored;
}

// The form is "sha256:" in lower case and 64 lower-case hex digits, 7 + 64 = 71 characters. One
// character fewer or more, or capitals in either part, makes it a raw id, which the next start
// would digest.
TEST(DeviceCredentialForm, OnlyTheExactDigestShapeCountsAsADigest) {
    const std::string digest = DeviceCredentialDigest("x");
    EXPECT_TRUE(IsDeviceCredentialDigest(digest));
    for (const std::string& notDigest :
         {std::string("x"), std::string("sha256:"), digest.substr(0, digest.size() - 1),
          digest + "0", "sha256:" + std::string(64, 'A'), "SHA256:" + digest.substr(7)})
        EXPECT_FALSE(IsDeviceCredentialDigest(notDigest)) << notDigest;
}

// Nobody calls InitilizeDatabase here: joining the scene opens the store, so it is ready when add
// returns. The component gets no clock of its own and follows the engine's, which is why advancing
// that by 5 seconds shows in its time.
TEST_F(MongoSetup, TheComponentOpensTheStoreWhenItJoinsItsScene) {
    engine::FakeFrameClock frames;
    engine::Engine engine(frames, clock, 1);
    Mongo& mongo = engine.activeScene().add<Mongo>(Settings());
    EXPECT_TRUE(mongo.isOpen());
    EXPECT_TRUE(mongo.ReturnServerInformations());
    EXPECT_EQ(mongo.GetUnixTime(), 1'700'000'000);
    clock.advance(5);
    EXPECT_EQ(mongo.DateTimeToUnixTimestamp(), "1700000005");
}

TEST_F(MongoSetup, AStoreThatCannotOpenIsLoggedAndEveryOperationFails) {
    protocol::ServerData settings = Settings();
    std::filesystem::create_directories(dir.path());
    { std::ofstream blocker(dir.path() / "file"); }
    // No directory can be created below a plain file, whatever rights the test runs with. A
    // read-only directory would not stop root.
    settings.dataDir = (dir.path() / "file" / "data").string();  // under a plain file
    engine::FakeFrameClock frames;
    engine::Engine engine(frames, clock, 1);
    // Must exist before the component is added, because the failure is logged during add.
    engine::LogCapture log;
    Mongo& mongo = engine.activeScene().add<Mongo>(settings);
    EXPECT_FALSE(mongo.isOpen());
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines()[0].find("storage failed to start"), std::string::npos);
    // The failed start does not throw, but later operations do. An empty result instead would look
    // like an account that does not exist.
    EXPECT_THROW(mongo.FindAccountWithId("10000001"), store::StoreError);
    EXPECT_THROW(mongo.ReturnServerInformations(), store::StoreError);
}

}  // namespace
