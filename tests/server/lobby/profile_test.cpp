// The profile (29, 36, 53), renaming (30), the items in use (31, 32, 33, 42) and the
// slides (27).
#include "lobby_test_support.h"

namespace {

using namespace lobby_test;
using protocol::NetMsg_Main;

// Checks the profile requests of one prepared player: reading the profile, renaming, choosing
// items and fetching the slides. The set-up stores a known name, balance and lists of owned items,
// and the tests compare replies and database records with them. Reads and renames answer with a
// message, while a choice of item gives no reply and is seen only in the stored record. Tests that
// loop over cases either restore the records before each case or let the result of one case be the
// starting point of the next.
struct Profile : LobbyTest {
    void SetUp() override {
        LobbyTest::SetUp();
        testing_support::TestAccount seed;
        seed.userName = "Ali";
        seed.cup = 12;
        seed.xp = 340;
        Account(kPlayer, 500, seed);
        auto owned = *db().FindValueWithId(kPlayer);
        // Avatar 0 is left out on purpose for the later case that refuses it, while the other
        // lists contain 0.
        owned.boughtBanner = {31, 33};
        owned.boughtBackCart = {0, 4};
        owned.boughtModelCart = {0};
        owned.boughtEnvironment = {0, 7, 12};
        owned.activeModelCart = 0;
        owned.activeBackCart = 4;
        // `owned` is a copy, so the changes reach the server only through this save.
        db().values.saveById(owned);
        Forbid("Bad");
    }
    void Forbid(const std::string& name) {
        Model_ForbiddenName forbidden;
        forbidden.name = name;
        db().forbiddenName.insertOne(forbidden);
    }
    // An account without a name reads as an empty text.
    std::string Name() { return db().FindAccountWithId(kPlayer)->userName.value_or(""); }
};

TEST_F(Profile, TheUserBoxAndTheSixProfilePartsOneFrameApart) {
    // Coins, cup and xp, in the order 500, 12, 340 from the set-up.
    EXPECT_EQ(Ask(NetMsg_Main::updateMiniUserBox, kPlayer), (Replies{{53, 0, "500,12,340"}}));
    // Ask runs a single frame, so only the first part, the card face in use, has arrived.
    EXPECT_EQ(Ask(NetMsg_Main::GetDataProfileUser, kPlayer), (Replies{{29, 1, "0"}}));
    // The other five follow in handler order: the card back in use, then the owned avatars, card
    // backs, card faces and environments.
    EXPECT_EQ(
        Within(0.02),
        (Replies{{29, 2, "4"}, {29, 3, "31,33"}, {29, 4, "0,4"}, {29, 5, "0"}, {29, 6, "0,7,12"}}));
    EXPECT_EQ(Ask(NetMsg_Main::GetUserEnBought, kPlayer), (Replies{{36, 0, "0,7,12"}}));
}

TEST_F(Profile, MissingRecordsEndARequestWithoutReply) {
    db().values.deleteMany({});
    client->send(protocol::code(NetMsg_Main::GetDataProfileUser), kPlayer);
    // Waits as long as the full profile takes, so that a late part would be caught too.
    EXPECT_EQ(Within(0.02), Replies{});
    EXPECT_EQ(Ask(NetMsg_Main::GetUserEnBought, kPlayer), Replies{});
    // The user box reads the money record, so it still answers until that is removed as well.
    db().financials.deleteMany({});
    EXPECT_EQ(Ask(NetMsg_Main::updateMiniUserBox, kPlayer), Replies{});
}

TEST_F(Profile, ARenameIsCheckedThenChargedOnceWithItsLedgerLine) {
    // One character over the longest accepted name of twenty.
    const std::string tooLong(21, 'a');
    // A reply is the name and a result: 1 renamed, 2 unchanged, -1 refused, -2 too few coins. A
    // bar, dollar or semicolon is dropped from the echoed name, yet the rename is still refused,
    // not done with the shortened name. A tab or direction override comes back as sent. Length
    // counts letters, not bytes: twenty Persian letters take 40 bytes in UTF-8 and pass.
    const struct {
        const char* name;
        std::string newName;
        int coin;
        Replies reply;
        bool renamed;
    } cases[] = {
        {"forbidden", "Bad", 500, {{30, 0, "Bad,-1"}}, false},
        {"the same name", "Ali", 500, {{30, 0, "Ali,2"}}, false},
        {"too little coin", "Reza", 99, {{30, 0, "Reza,-2"}}, false},
        {"a separator", "Re|za", 500, {{30, 0, "Reza,-1"}}, false},
        {"a dollar", "Re$za", 500, {{30, 0, "Reza,-1"}}, false},
        {"a semicolon", "Re;za", 500, {{30, 0, "Reza,-1"}}, false},
        {"a control character", "Re\tza", 500, {{30, 0, "Re\tza,-1"}}, false},
        {"a direction override", "Re\u202Eza", 500, {{30, 0, "Re\u202Eza,-1"}}, false},
        {"empty", "", 500, {{30, 0, ",-1"}}, false},
        {"too long", tooLong, 500, {{30, 0, tooLong + ",-1"}}, false},
        {"only the case differs", "ali", 500, {{30, 0, "ali,1"}}, true},
        {"twenty Persian letters",
         "علیعلیعلیعلیعلیعلیعل",
         100,
         {{30, 0, "علیعلیعلیعلیعلیعلیعل,1"}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins, name and ledger are put back for each case, since a successful rename changes all
        // three.
        auto money = *db().FindFinancialsWithId(kPlayer);
        money.coin = c.coin;
        db().financials.saveById(money);
        auto account = *db().FindAccountWithId(kPlayer);
        account.userName = "Ali";
        db().userAccounts.saveById(account);
        db().userblance.deleteMany({});

        EXPECT_EQ(Ask(NetMsg_Main::ChangeUserName, std::string(kPlayer) + "," + c.newName),
                  c.reply);
        EXPECT_EQ(Name(), c.renamed ? c.newName : "Ali");
        // A rename costs 100: 500 leaves 400, exactly 100 leaves 0, and 99 is refused. A change of
        // case alone is charged as well.
        EXPECT_EQ(Coin(), c.renamed ? c.coin - 100 : c.coin);
        ASSERT_EQ(Ledger().size(), c.renamed ? 1u : 0u);
        if (c.renamed) {
            EXPECT_EQ(Ledger()[0].type, TypeOfCoinBlance::decreaseUseCoinForChangeName);
            EXPECT_EQ(Ledger()[0].oldValue, c.coin);
            EXPECT_EQ(Ledger()[0].newValue, c.coin - 100);
        }
    }
}

TEST_F(Profile, ARenameForAnotherAccountOrWithoutRecordsIsDropped) {
    Account("10000002", 500);
    // The other account exists and could pay, so only the binding of the connection stops this.
    EXPECT_EQ(Ask(NetMsg_Main::ChangeUserName, "10000002,Reza"), Replies{});
    EXPECT_EQ(Ask(NetMsg_Main::ChangeUserName, kPlayer), Replies{});
    // Only this player's money record goes; the account record stays, so the name can still be
    // read below.
    db().financials.deleteMany(store::Filter().eq(store::kIdField, kPlayer));
    EXPECT_EQ(Ask(NetMsg_Main::ChangeUserName, std::string(kPlayer) + ",Reza"), Replies{});
    EXPECT_EQ(Name(), "Ali");
    // A forbidden name is refused even without the records.
    EXPECT_EQ(Ask(NetMsg_Main::ChangeUserName, std::string(kPlayer) + ",Bad"),
              (Replies{{30, 0, "Bad,-1"}}));
}

TEST_F(Profile, OnlyAnOwnedOrDefaultItemIsPutInUse) {
    // The avatar in use is kept in the account record, the other three in the values record. Each
    // call reads the database again, so the same function serves before and after a request.
    const auto avatar = [&] { return db().FindAccountWithId(kPlayer)->activeBanner; };
    const auto backCart = [&] { return db().FindValueWithId(kPlayer)->activeBackCart; };
    const auto modelCart = [&] { return db().FindValueWithId(kPlayer)->activeModelCart; };
    const auto environment = [&] { return db().FindValueWithId(kPlayer)->activeEnvironment; };
    const struct {
        const char* name;
        NetMsg_Main code;
        std::function<int()> inUse;
        int item;
        bool taken;
    } cases[] = {
        {"owned avatar", NetMsg_Main::ChangeAvatar, avatar, 33, true},
        {"avatar not owned", NetMsg_Main::ChangeAvatar, avatar, 35, false},
        {"avatar 0 is no default", NetMsg_Main::ChangeAvatar, avatar, 0, false},
        {"owned card back", NetMsg_Main::ChangeBackCart, backCart, 4, true},
        {"card back not owned", NetMsg_Main::ChangeBackCart, backCart, 5, false},
        {"default card back", NetMsg_Main::ChangeBackCart, backCart, 0, true},
        {"card face not owned", NetMsg_Main::ChangeModelCart, modelCart, 3, false},
        {"owned environment", NetMsg_Main::ChangeEnvironment, environment, 12, true},
        {"environment not owned", NetMsg_Main::ChangeEnvironment, environment, 13, false},
    };
    // Cases run in order without a reset: avatar 33 is put in use first, and the two refused
    // avatars must leave it there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.inUse();
        EXPECT_EQ(Ask(c.code, std::string(kPlayer) + "," + std::to_string(c.item)), Replies{});
        EXPECT_EQ(c.inUse(), c.taken ? c.item : before);
    }
    // A text where the id belongs is dropped.
    EXPECT_EQ(Ask(NetMsg_Main::ChangeEnvironment, std::string(kPlayer) + ",x"), Replies{});
    // 12 was set by the loop, so a text read as 0 would show here.
    EXPECT_EQ(environment(), 12);
}

TEST_F(Profile, TheSlidesAreRowsJoinedByBars) {
    // No slides still gives a reply, with empty data. The request names no account.
    EXPECT_EQ(Ask(NetMsg_Main::RequestDataForSlider, ""), (Replies{{27, 0, ""}}));
    // The slides are set directly in the cache the server answers from. An empty last field keeps
    // its comma, hence the trailing one in the reply.
    db().shopCache.slides = {{"http://a/1.png", 1, ""}};
    EXPECT_EQ(Ask(NetMsg_Main::RequestDataForSlider, ""), (Replies{{27, 0, "http://a/1.png,1,"}}));
    db().shopCache.slides.push_back({"http://a/2.png", 2, "http://b"});
    EXPECT_EQ(Ask(NetMsg_Main::RequestDataForSlider, ""),
              (Replies{{27, 0, "http://a/1.png,1,|http://a/2.png,2,http://b"}}));
}

}  // namespace
