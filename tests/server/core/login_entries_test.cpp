// The three logins (5, 6, 7): who gets an account, its starting values, and the
// account push that answers a login.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log.h"
#include "server/services/storage/device_credential.h"
#include "tests/server/core/login_test_support.h"
#include "tests/support/test_accounts.h"

namespace login_test {
namespace {

constexpr const char* kPhone = "09121234567";
constexpr const char* kDevice = "3f2c9a1be07d4c55a1f0c2b7d9e8a6f1";

using LoginEntries = LoginFixture;

// Both ends are included, so range(31, 35) gives 31, 32, 33, 34, 35. A first greater than last
// gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// Verification belongs to the pair of connection and phone. The test breaks each half of the pair
// in turn: the right phone on another connection, then another phone on the right connection.
TEST_F(LoginEntries, APhoneNotVerifiedOnThisConnectionGetsSilenceAndNoAccount) {
    Client verifier = connect();
    verifyPhone(verifier, kPhone);
    Client other = connect();
    // pump() returns all that was received since the last clear, so what came before the request
    // must go first or the emptiness check below would count it.
    other.clear();
    request(other, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
            std::string(kDevice) + "," + kPhone);
    // On the verifying connection, another phone is not verified either.
    verifier.clear();
    request(verifier, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
            std::string(kDevice) + ",09127654321");
    // Two seconds outlast a whole account push, whose last part is due 1.5 seconds after a login.
    // A late part would therefore still be seen here.
    server.runFor(2);
    EXPECT_TRUE(other.pump().empty());
    EXPECT_TRUE(verifier.pump().empty());
    EXPECT_EQ(db().userAccounts.count(), 0);
    // The session must stay unbound too: silence alone would not show that the connection had not
    // been tied to an account.
    EXPECT_FALSE(server.host->SessionOf(other.connection())->userId);
}

// Each case signs up a fresh phone and then reads the four records a sign-up writes: account,
// financials, statistics and values. The session is checked last, because later requests on the
// connection depend on its userId.
TEST_F(LoginEntries, APhoneSignUpGetsTheStartingValues) {
    // The third field is the referral code. Persian digits are stored as ASCII ones, and a further
    // field after the code (",12345678,x") leaves the stored code empty, though the sign-up itself
    // still succeeds.
    struct Case {
        std::string extra;  // fields after device id and phone
        std::string refCode;
    } cases[] = {{"", ""}, {",۱۲۳۴۵۶۷۸", "12345678"}, {",12345678,x", ""}};
    int n = 0;
    for (const auto& c : cases) {
        // The counter gives 09120000000, 09120000001 and 09120000002, so no case finds the account
        // of the one before it and turns into a login.
        const std::string phone = "0912000000" + std::to_string(n++);
        Client client = connect();
        // The default user name ends in the second of the sign-up, so the unix clock must not move
        // between this reading and the request.
        const std::int64_t now = server.unixClock.nowSeconds();
        verifyPhone(client, phone);
        request(client, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
                std::string(kDevice) + "," + phone + c.extra);
        // The account is already stored when the request's single frame ends. No push has to run
        // before the records can be read.
        const auto account = db().FindAccountWithPhone(phone);
        ASSERT_TRUE(account) << c.extra;
        const std::string id = account->id.value_or("");
        EXPECT_EQ(id.size(), 8u);
        // The credential is kept only as its digest.
        EXPECT_EQ(account->deviceId, DeviceCredentialDigest(kDevice));
        EXPECT_EQ(account->userName, "بازیکن_" + std::to_string(now));
        // The active banner may be any of five, so only its bounds are checked. The same five, 31
        // to 35, are the ones the account owns in boughtBanner below.
        EXPECT_GE(account->activeBanner, 31);
        EXPECT_LE(account->activeBanner, 35);
        // internalId ties the record to the live connection and doubles as the online mark. An
        // account that is offline holds -1 instead.
        EXPECT_EQ(account->internalId, client.connection().InternalIdForRecord());
        EXPECT_EQ(account->cup, 0);
        const auto money = db().FindFinancialsWithId(id);
        ASSERT_TRUE(money);
        EXPECT_EQ(money->coin, server.host->serverData.startCoinGame);
        EXPECT_EQ(money->activeVip, 0);
        EXPECT_EQ(money->dateVip, "0");
        EXPECT_EQ(money->dateWheel, "0");
        EXPECT_EQ(money->refCode, c.refCode) << c.extra;
        const auto stats = db().FindStatisticsWithId(id);
        ASSERT_TRUE(stats);
        // The sign-up counts as the first login, so later tests expect 2 after one more.
        EXPECT_EQ(stats->totalLoginCount, 1);
        EXPECT_TRUE(stats->lastLoginDate && !stats->lastLoginDate->empty());
        const auto values = db().FindValueWithId(id);
        ASSERT_TRUE(values);
        EXPECT_EQ(values->boughtBanner, range(31, 35));
        EXPECT_EQ(values->boughtEnvironment, std::vector<int>{0});
        EXPECT_EQ(values->boughtBackCart, std::vector<int>{0});
        EXPECT_EQ(values->boughtModelCart, std::vector<int>{0});
        EXPECT_TRUE(values->boughtSticker.empty());
        EXPECT_EQ(values->isCpu, 0);
        EXPECT_EQ(server.host->SessionOf(client.connection())->userId, id);
        // The next case's expected name differs by 3600, so a name carried over from this account
        // could not match it.
        server.unixClock.advance(3600);
    }
}

// A login queues three messages, due 0.5, 1.0 and 1.5 seconds later. The records are changed right
// after the login frame, and the texts then show which state each part was built from.
TEST_F(LoginEntries, TheThreePartsLeaveHalfASecondApartAndReadTheirRecordsWhenSent) {
    Client client = connect();
    verifyPhone(client, kPhone);
    // Frames of 10 ms make arrival times fine enough to measure. The tolerance of 0.025 used below
    // is two and a half such frames.
    server.frameClock.setStep(0.01);
    client.clear();
    request(client, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
            std::string(kDevice) + "," + kPhone);
    // Read after the request's frame has run, so it is the time base for all three delays.
    const double loginAt = server.frameClock.now();
    const std::string id = db().FindAccountWithPhone(kPhone)->id.value_or("");
    // Changes after part 1 has been built: parts 2 and 3 must show them.
    auto money = *db().FindFinancialsWithId(id);
    money.coin = 777;
    // The whole record is replaced, which is why a copy is read first and just the one field
    // changed: the other fields keep their sign-up values.
    db().financials.replaceOne(store::Filter().eq("_id", id), money);
    auto values = *db().FindValueWithId(id);
    values.boughtSticker = {4, 9};
    values.reportBug = 1;
    db().values.replaceOne(store::Filter().eq("_id", id), values);

    // No origin is passed, so the times are absolute frame times and loginAt is subtracted when
    // they are compared.
    const Arrivals parts = arrivals(client, 2);
    ASSERT_EQ(parts.size(), 3u);
    const auto account = *db().FindAccountWithId(id);
    // Part 1 is the account. Part 2 starts with the new balance, 777. In part 3 lists are joined
    // with "|": the owned banners give 31|32|33|34|35 and the two new stickers 4|9, followed by
    // the 1 set in reportBug. The comma at the end of parts 2 and 3 leaves their last field empty.
    const std::string texts[] = {
        id + "," + account.userName.value_or("") + "," + std::to_string(account.activeBanner) +
            ",0,0",
        "777,0,0,0,",
        "0,0,0,0,31|32|33|34|35,0,0,4|9,1,",
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parts[i].first.oprator, code(NetMsg_Main::sendUserDetailsAcc));
        // handler numbers the parts from 1, while the loop counts from 0. The same shift gives the
        // delay: i = 2 is part 3, due at 1.5 seconds.
        EXPECT_EQ(parts[i].first.handler, i + 1);
        EXPECT_EQ(parts[i].first.data, texts[i]);
        EXPECT_NEAR(parts[i].second - loginAt, 0.5 * static_cast<double>(i + 1), 0.025) << i;
    }
}

// The phone alone decides which account a phone login opens. The device id sent with it is not
// compared but stored, replacing the old one, so a player can move to a new device.
TEST_F(LoginEntries, ALoginOfAKnownPhoneKeepsTheAccountAndCountsTheLogin) {
    Client first = connect();
    const std::string id = loginByPhone(first, kPhone);
    ASSERT_FALSE(id.empty());
    first.link->disconnect();
    // The disconnect is handled in frames, so these let the first connection's account go offline
    // before the second login begins.
    server.frames(2);

    Client second = connect();
    // The same phone asks for a second code, and the SMS service accepts one call a minute per
    // phone.
    server.unixClock.advance(60);
    // The number is typed in Persian digits. loginByPhone also looks the account up by that same
    // text, so both the login and the lookup must treat it as 09121234567.
    EXPECT_EQ(loginByPhone(second, "۰۹۱۲۱۲۳۴۵۶۷", "another-device"), id);
    EXPECT_EQ(db().userAccounts.count(), 1);
    const auto account = db().FindAccountWithId(id);
    EXPECT_EQ(account->internalId, second.connection().InternalIdForRecord());
    EXPECT_EQ(account->deviceId, DeviceCredentialDigest("another-device"));
    EXPECT_EQ(db().FindStatisticsWithId(id)->totalLoginCount, 2);
    // A found account gets the same three-part push as a new one.
    EXPECT_EQ(second.withCode(code(NetMsg_Main::sendUserDetailsAcc)).size(), 3u);
}

// The stored login skips the SMS step, so the device id is what proves ownership here. It must
// belong to the account that holds the phone; a match on one of the two fields is not enough.
TEST_F(LoginEntries, TheStoredLoginNeedsTheDeviceIdOfThePhone) {
    Client signup = connect();
    const std::string id = loginByPhone(signup, kPhone, kDevice);
    ASSERT_FALSE(id.empty());
    // An account stored with an empty device id (an old client) must not open to "".
    Model_UserAccount blank;
    blank.id = "55555555";
    blank.phoneNumber = "09125555555";
    blank.deviceId = "";
    db().userAccounts.insertOne(blank);

    // Persian digits are accepted in the phone as in the other login. The last case sends an empty
    // device id for the account whose stored id is empty too: the two are equal, yet the login is
    // refused.
    struct Case {
        std::string data;
        bool accepted;
    } cases[] = {
        {std::string(kDevice) + "," + kPhone, true},
        {std::string(kDevice) + ",۰۹۱۲۱۲۳۴۵۶۷", true},
        {std::string("guessed-device,") + kPhone, false},
        {std::string(kDevice) + ",09120000000", false},
        {"," + std::string(kPhone), false},
        {",09125555555", false},
    };
    for (const auto& c : cases) {
        // A new connection for each case, so a refused case cannot show the userId an accepted one
        // left behind.
        Client client = connect();
        request(client, NetMsg_Main::clientWantEvaluationLoginData, c.data);
        // The last part is due at 1.5 seconds, so 1.6 is just enough to collect all three.
        server.runFor(1.6);
        // A refusal is answered with the request's own code and the data "0". An accepted login
        // sends nothing under that code; the push is its only answer.
        const auto refused = client.withCode(code(NetMsg_Main::clientWantEvaluationLoginData));
        const auto parts = client.withCode(code(NetMsg_Main::sendUserDetailsAcc));
        if (c.accepted) {
            EXPECT_TRUE(refused.empty()) << c.data;
            EXPECT_EQ(parts.size(), 3u) << c.data;
            EXPECT_EQ(server.host->SessionOf(client.connection())->userId, id);
            // With each accepted case the online mark moves to the newest connection.
            EXPECT_EQ(db().FindAccountWithId(id)->internalId,
                      client.connection().InternalIdForRecord());
        } else {
            ASSERT_EQ(refused.size(), 1u) << c.data;
            EXPECT_EQ(refused[0].data, "0");
            EXPECT_TRUE(parts.empty());
            EXPECT_FALSE(server.host->SessionOf(client.connection())->userId) << c.data;
        }
    }
}

// Two accounts share one phone, so the lookup may not stop at the first record with that phone. It
// has to find the one whose device id matches as well.
TEST_F(LoginEntries, TheStoredLoginOpensTheAccountThatHoldsTheDeviceIdEvenWhenAPhoneIsShared) {
    // An older duplicate holds the same phone with another device id and comes first.
    testing_support::TestAccount older;
    older.id = "44444444";
    older.coin = 1;
    testing_support::InsertAccount(db(), older);
    Model_UserAccount olderAccount = *db().FindAccountWithId("44444444");
    olderAccount.phoneNumber = kPhone;
    olderAccount.deviceId = "someone-elses-device";
    db().userAccounts.saveById(olderAccount);
    testing_support::TestAccount mine;
    mine.id = "66666666";
    testing_support::InsertAccount(db(), mine);
    Model_UserAccount mineAccount = *db().FindAccountWithId("66666666");
    mineAccount.phoneNumber = kPhone;
    // Stored here in plain form, not as a digest, so this login also covers records of the older
    // kind.
    mineAccount.deviceId = kDevice;
    db().userAccounts.saveById(mineAccount);

    Client client = connect();
    request(client, NetMsg_Main::clientWantEvaluationLoginData,
            std::string(kDevice) + "," + kPhone);
    server.runFor(1.6);
    const auto parts = client.withCode(code(NetMsg_Main::sendUserDetailsAcc));
    ASSERT_EQ(parts.size(), 3u);
    // Nine characters are the eight of the id and the comma after it, so a longer id with the same
    // start would fail.
    EXPECT_EQ(parts[0].data->substr(0, 9), "66666666,");
    EXPECT_EQ(server.host->SessionOf(client.connection())->userId, "66666666");
    // The other holder of the phone must not be marked online by a login that was not its own.
    EXPECT_EQ(db().FindAccountWithId("44444444")->internalId, -1);
    // It held the id itself, from before the digest: this login put the digest in its place.
    EXPECT_EQ(db().FindAccountWithId("66666666")->deviceId, DeviceCredentialDigest(kDevice));
}

// What is stored is compared with the digest of what is sent, so sending the stored text itself
// must not match. The plain-form fallback for older records must not let it through either.
TEST_F(LoginEntries, TheStoredDigestSentAsTheDeviceIdOpensNothingAndChangesNothing) {
    Client owner = connect();
    const std::string id = loginByPhone(owner, kPhone, kDevice);
    ASSERT_FALSE(id.empty());
    const std::string stored = db().FindAccountWithId(id)->deviceId.value_or("");
    // A precondition of the test: if the plain device id were stored, the request below would be
    // the owner's ordinary login.
    ASSERT_EQ(stored, DeviceCredentialDigest(kDevice));

    Client thief = connect();
    request(thief, NetMsg_Main::clientWantEvaluationLoginData, stored + "," + kPhone);
    server.runFor(1.6);
    const auto refused = thief.withCode(code(NetMsg_Main::clientWantEvaluationLoginData));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].data, "0");
    EXPECT_TRUE(thief.withCode(code(NetMsg_Main::sendUserDetailsAcc)).empty());
    EXPECT_FALSE(server.host->SessionOf(thief.connection())->userId);
    // A refused login must leave the record as it was. Had the digest been digested again and
    // saved, the owner's next login would fail.
    EXPECT_EQ(db().FindAccountWithId(id)->deviceId, stored);

    Client again = connect();
    request(again, NetMsg_Main::clientWantEvaluationLoginData, std::string(kDevice) + "," + kPhone);
    server.runFor(1.6);
    EXPECT_EQ(again.withCode(code(NetMsg_Main::sendUserDetailsAcc)).size(), 3u)
        << "the owner's stored login still opens the account";
    EXPECT_EQ(server.host->SessionOf(again.connection())->userId, id);
}

// The second login arrives one frame after the first, while the first push is still waiting to
// send. It has to cancel that push, rebind the session and release the first account's online
// mark.
TEST_F(LoginEntries, ASecondLoginOnOneConnectionLeavesNothingOfTheFirstAccount) {
    Client first = connect();
    const std::string a = loginByPhone(first, kPhone, kDevice);
    Client other = connect();
    const std::string b = loginByPhone(other, "09127654321", "device-b-0123456789abcdef");
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());

    Client shared = connect();
    request(shared, NetMsg_Main::clientWantEvaluationLoginData,
            std::string(kDevice) + "," + kPhone);
    request(shared, NetMsg_Main::clientWantEvaluationLoginData,
            std::string("device-b-0123456789abcdef,09127654321"));
    server.runFor(1.6);
    for (const auto& part : shared.withCode(code(NetMsg_Main::sendUserDetailsAcc))) {
        // Only part 1 begins with the account id, so it is the only part that can be checked for
        // its owner.
        if (part.handler == 1) {
            EXPECT_EQ(part.data->substr(0, 9), b + ",");
        }
    }
    EXPECT_EQ(shared.withCode(code(NetMsg_Main::sendUserDetailsAcc)).size(), 3u)
        << "only the second account's three parts";
    // The first login had moved this account's mark to the shared connection, and the second one
    // clears it.
    EXPECT_EQ(db().FindAccountWithId(a)->internalId, -1);
    EXPECT_EQ(db().FindAccountWithId(b)->internalId, shared.connection().InternalIdForRecord());
}

// Whichever of the two accounts is older, the one bound last is the one online on
// the connection: it gets the seat list of matchmaking and its disconnect steps.
TEST_F(LoginEntries, ASecondLoginMarksTheBoundAccountOnlineWhicheverIsOlder) {
    Client first = connect();
    const std::string older = loginByPhone(first, kPhone, kDevice);
    Client other = connect();
    const std::string newer = loginByPhone(other, "09127654321", "device-b-0123456789abcdef");
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    first.link->disconnect();
    other.link->disconnect();
    // Both accounts go offline here, so each mark read in the loop comes from the logins under
    // test.
    server.frames(2);
    server.host->canPlay = 1;
    const std::string olderLogin = std::string(kDevice) + "," + kPhone;
    const std::string newerLogin = "device-b-0123456789abcdef,09127654321";
    // bound is the account of the second login and released that of the first. The two cases swap
    // the order, because a lookup by connection that took the first stored match would pass with
    // one order and fail with the other.
    struct Case {
        const char* name;
        std::string firstLogin;
        std::string secondLogin;
        std::string bound;
        std::string released;
    } cases[] = {
        {"the newer account second", olderLogin, newerLogin, newer, older},
        {"the older account second", newerLogin, olderLogin, older, newer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client shared = connect();
        request(shared, NetMsg_Main::clientWantEvaluationLoginData, c.firstLogin);
        request(shared, NetMsg_Main::clientWantEvaluationLoginData, c.secondLogin);
        server.runFor(1.6);
        // Taken once while the connection is open. After the two logins, exactly one of the two
        // accounts may hold it.
        const int mark = shared.connection().InternalIdForRecord();
        EXPECT_EQ(server.host->SessionOf(shared.connection())->userId, c.bound);
        EXPECT_EQ(db().FindAccountWithId(c.bound)->internalId, mark);
        EXPECT_EQ(db().FindAccountWithId(c.released)->internalId, -1);

        // Both answers must come exactly once: the room id, and the seat list, which reaches only
        // the account that counts as online on this connection.
        request(shared, NetMsg_Main::clientStartMatchMaking, c.bound + ",0");
        EXPECT_EQ(shared.withCode(code(NetMsg_Main::sendtRoomID)).size(), 1u);
        EXPECT_EQ(shared.withCode(code(NetMsg_Main::UsersListWhenRoomInFilling)).size(), 1u);

        shared.link->disconnect();
        server.frames(2);
        // The mark is cleared again, which also leaves both accounts offline for the next case.
        EXPECT_EQ(db().FindAccountWithId(c.bound)->internalId, -1) << "its disconnect steps ran";
        for (const auto& room : registry().rooms) {
            for (const auto& seat : room->inRoomUserDatas) {
                // The seat may be gone or still present, but one that is left must no longer count
                // as connected.
                if (seat.id == c.bound) {
                    EXPECT_FALSE(seat.isConnect);
                }
            }
        }
    }
}

// The starting coins are a balance change: each sign-up credits them with one ledger
// line, and a login into the account afterwards writes none.
TEST_F(LoginEntries, EachSignUpCreditsItsStartingCoinsWithOneLedgerLine) {
    // The login by name is refused while this setting is off, and the second case depends on it.
    server.host->serverSettings.loginWithNameEnabled = true;
    const int start = server.host->serverData.startCoinGame;
    // With a start of 0 the ledger line would read 0 to 0 and prove no credit.
    ASSERT_GT(start, 0);
    constexpr const char* kNewPhone = "09125550001";
    struct Case {
        const char* name;
        bool verifyFirst;
        NetMsg_Main login;
        std::string data;
        // A function, since the account does not exist until the login has run. It is called again
        // after the second login to read the current record.
        std::function<std::optional<Model_UserAccount>()> account;
    } cases[] = {
        {"by phone", true, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
         std::string(kDevice) + "," + kNewPhone,
         [&] { return db().FindAccountWithPhone(kNewPhone); }},
        {"by name", false, NetMsg_Main::clientWantLoginOrRegisterWithName,
         std::string(kDevice) + ",newcomer", [&] { return db().FindAccountWithName("newcomer"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client client = connect();
        if (c.verifyFirst)
            verifyPhone(client, kNewPhone);
        request(client, c.login, c.data);
        const auto account = c.account();
        ASSERT_TRUE(account);
        const std::string id = account->id.value_or("");
        // Queries the store on each call, so the count after the second login is a fresh one.
        const auto ledger = [&] {
            return db().userblance.find(store::FindOptions(store::Filter().eq("userID", id)));
        };
        const auto lines = ledger();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].type, TypeOfCoinBlance::increseCoinBySignUp);
        EXPECT_EQ(lines[0].oldValue, 0);
        EXPECT_EQ(lines[0].newValue, start);
        EXPECT_EQ(db().FindFinancialsWithId(id)->coin, start);

        request(client, c.login, c.data);  // now a login into the account: no new line
        EXPECT_EQ(c.account()->id, id);
        EXPECT_EQ(ledger().size(), 1u);
    }
}

// A refusal by setting is silent, with no answer and no account. The same connection then tries
// again with the setting on, which shows that the refusal left it usable.
TEST_F(LoginEntries, TheLoginByNameIsRefusedUnlessTheSettingTurnsItOn) {
    Client client = connect();
    request(client, NetMsg_Main::clientWantLoginOrRegisterWithName,
            std::string(kDevice) + ",someone");
    server.runFor(2);
    EXPECT_TRUE(client.pump().empty());
    EXPECT_EQ(db().userAccounts.count(), 0);

    server.host->serverSettings.loginWithNameEnabled = true;
    request(client, NetMsg_Main::clientWantLoginOrRegisterWithName,
            std::string(kDevice) + ",someone");
    server.runFor(2);
    const auto account = db().FindAccountWithName("someone");
    ASSERT_TRUE(account);
    EXPECT_FALSE(account->phoneNumber);
    // Sign-ups by name draw from banners 0 to 9 and own just the one drawn, unlike phone sign-ups,
    // which own all of 31 to 35.
    EXPECT_GE(account->activeBanner, 0);
    EXPECT_LE(account->activeBanner, 9);
    EXPECT_EQ(db().FindValueWithId(*account->id)->boughtBanner,
              std::vector<int>{account->activeBanner});
    const auto money = db().FindFinancialsWithId(*account->id);
    // These fields are absent here, where a phone sign-up stores "0" and an empty text.
    EXPECT_FALSE(money->dateVip);
    EXPECT_FALSE(money->refCode);
    EXPECT_EQ(client.withCode(code(NetMsg_Main::sendUserDetailsAcc)).size(), 3u);
}

TEST_F(LoginEntries, NoLogLineNamesTheDeviceId) {
    Client client = connect();
    // Capturing begins before either login, so the sign-up by phone, the stored login and their
    // pushes are all covered.
    engine::LogCapture log;
    loginByPhone(client, kPhone, kDevice);
    request(client, NetMsg_Main::clientWantEvaluationLoginData,
            std::string(kDevice) + "," + kPhone);
    server.runFor(2);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find(kDevice), std::string::npos) << line;
}

// The connection closes between part 1 and part 2. The rest of the push must end with it,
// including the step that would put the player back into a running match.
TEST_F(LoginEntries, ThePushStopsWhenItsConnectionCloses) {
    Client client = connect();
    verifyPhone(client, kPhone);
    client.clear();
    request(client, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
            std::string(kDevice) + "," + kPhone);
    const std::string id = db().FindAccountWithPhone(kPhone)->id.value_or("");
    const auto room = playingRoom({id, "22222222"});
    // A seat waiting for its player: if the push ran to its end, it would find this seat and mark
    // it connected again.
    room->inRoomUserDatas[0].isConnect = false;
    // 0.7 seconds lies after part 1, due at 0.5, and before part 2, due at 1.0.
    server.runFor(0.7);
    EXPECT_EQ(client.withCode(code(NetMsg_Main::sendUserDetailsAcc)).size(), 1u);
    client.link->disconnect();
    server.runFor(12);
    EXPECT_FALSE(room->inRoomUserDatas[0].isConnect) << "no return into the match";
    // The push must be gone, not merely silent: a routine still waiting on a closed connection
    // would be counted here.
    EXPECT_EQ(server.host->activeRoutines(), 0u);
}

}  // namespace
}  // namespace login_test
