// Gift codes (61): each reply, one use per player and code, the limit under a race,
// and the per-connection cap on guesses.
#include "lobby_test_support.h"

#include <algorithm>
#include <limits>

#include "server/services/lobby/handle_ui_function.h"

namespace {

using namespace lobby_test;
using protocol::NetMsg_Main;

// Redeems gift codes through test clients and compares the reply with the balance, the code's use
// count, the use records and the ledger. A code is stored first, then a request of the form
// "userID,code" is sent; a valid one changes all four together, and a refused one changes none.
// The race tests queue two requests before running a single frame, so both are handled against the
// same stored code. The last test covers the count of wrong guesses, which belongs to the
// connection and not to the player.
struct GiftCodes : LobbyTest {
    void Code(const std::string& name, int coin, int used, int limit, int status,
              const std::string& id = "g1") {
        Model_GiftCode code;
        code.giftid = id;
        code.name = name;
        code.coin = coin;
        code.used = used;
        code.limit = limit;
        code.status = status;
        db().giftCode.insertOne(code);
    }
    Model_GiftCode Stored(const std::string& name) {
        return *db().giftCode.findOne(store::Filter().eq("name", name));
    }
    // A use is tied to the code's id, not its name. The code's own count is not raised here, so a
    // test sets `used` to match where it matters.
    void UsedBy(const std::string& userId, const std::string& giftId = "g1") {
        Model_GiftCodeUsed use;
        use.userID = userId;
        use.GiftCodeID = giftId;
        db().giftCodeUsed.insertOne(use);
    }
};

TEST_F(GiftCodes, EachStateOfACodeHasItsReplyAndOnlyAValidOneChangesAnything) {
    // The order of the checks shows in the rows that meet two conditions: a disabled code with 5
    // of 5 uses answers "-2", not "0", and a used-up code answers "0" even to a player who
    // redeemed it before.
    const struct {
        const char* name;
        int used, limit, status;
        bool usedBefore;
        const char* code;
        const char* reply;
    } cases[] = {
        {"unknown code", 0, 5, 1, false, "OTHER", "-1"},
        {"disabled before the count is looked at", 5, 5, 0, false, "GIFT", "-2"},
        {"every use taken, even for an earlier user", 5, 5, 1, true, "GIFT", "0"},
        {"used by this player", 1, 5, 1, true, "GIFT", "1"},
        {"valid", 1, 5, 1, false, "GIFT", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one code name and one player, so codes, uses, ledger and accounts are all
        // cleared; a use left from an earlier row would turn the valid case into "1".
        db().giftCode.deleteMany({});
        db().giftCodeUsed.deleteMany({});
        db().userblance.deleteMany({});
        ForgetAccounts();
        Account(kPlayer, 10);
        Code("GIFT", 300, c.used, c.limit, c.status);
        if (c.usedBefore)
            UsedBy(kPlayer);
        // Counted after UsedBy, so a row with an earlier use starts from 1 and must stay there.
        const std::int64_t usesBefore = db().giftCodeUsed.count();
        EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + "," + c.code),
                  (Replies{{61, 0, c.reply}}));
        // Only reply "2" pays: 10 + 300 = 310 coins, and the count goes from 1 to 2.
        const bool given = std::string(c.reply) == "2";
        EXPECT_EQ(Coin(), given ? 310 : 10);
        EXPECT_EQ(Stored("GIFT").used, c.used + (given ? 1 : 0));
        EXPECT_EQ(db().giftCodeUsed.count(), usesBefore + (given ? 1 : 0));
        ASSERT_EQ(Ledger().size(), given ? 1u : 0u);
        if (given) {
            EXPECT_EQ(Ledger()[0].type, TypeOfCoinBlance::increseCoinByGiftCode);
            EXPECT_EQ(Ledger()[0].oldValue, 10);
            EXPECT_EQ(Ledger()[0].newValue, 310);
        }
    }
}

TEST_F(GiftCodes, PersianDigitsOfATypedCodeMatchItsAsciiName) {
    Account(kPlayer);
    Code("NOWRUZ1405", 50, 0, 10, 1);
    // The typed digits are the Persian forms of 1405; they have to be converted before the lookup,
    // or the reply would be "-1".
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",NOWRUZ۱۴۰۵"),
              (Replies{{61, 0, "2"}}));
    EXPECT_EQ(Coin(), 50);
}

TEST_F(GiftCodes, TwoRequestsOfOnePlayerInOneFrameRedeemOnce) {
    Account(kPlayer);
    Code("GIFT", 100, 0, 10, 1);
    auto second = Connect(kPlayer);
    client->send(protocol::code(NetMsg_Main::GiftCode), std::string(kPlayer) + ",GIFT");
    second->send(protocol::code(NetMsg_Main::GiftCode), std::string(kPlayer) + ",GIFT");
    server.frames(1);
    Replies both = RepliesOf(client->receive());
    for (const Reply& r : RepliesOf(second->receive()))
        both.push_back(r);
    // Which connection is served first is left open, so the replies are sorted by text before the
    // comparison.
    std::sort(both.begin(), both.end(), [](auto& a, auto& b) { return a.data < b.data; });
    EXPECT_EQ(both, (Replies{{61, 0, "1"}, {61, 0, "2"}}));
    EXPECT_EQ(Coin(), 100);
    EXPECT_EQ(Stored("GIFT").used, 1);
}

TEST_F(GiftCodes, TwoPlayersRacingForTheLastUseGetOneUse) {
    Account(kPlayer);
    Account("10000002");
    // Four of five uses are taken, so one is left for two players.
    Code("GIFT", 100, 4, 5, 1);
    auto other = Connect("10000002");
    client->send(protocol::code(NetMsg_Main::GiftCode), std::string(kPlayer) + ",GIFT");
    other->send(protocol::code(NetMsg_Main::GiftCode), "10000002,GIFT");
    server.frames(1);
    Replies both = RepliesOf(client->receive());
    for (const Reply& r : RepliesOf(other->receive()))
        both.push_back(r);
    std::sort(both.begin(), both.end(), [](auto& a, auto& b) { return a.data < b.data; });
    EXPECT_EQ(both, (Replies{{61, 0, "0"}, {61, 0, "2"}}));
    // The sum is checked because either player may win: one has 100 coins, the other 0.
    EXPECT_EQ(Coin(kPlayer) + Coin("10000002"), 100);
    EXPECT_EQ(Stored("GIFT").used, 5);
    EXPECT_EQ(db().giftCodeUsed.count(), 1);
}

TEST_F(GiftCodes, WhatCannotBePaidKeepsTheUseAndGetsNoReply) {
    // A player without money records, a balance at the top of its range, a negative code.
    Code("GIFT", 100, 0, 5, 1);
    Code("TAKE", -100, 0, 5, 1, "g2");
    // No account has been inserted yet, so there is no balance to pay into.
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",GIFT"), Replies{});
    // Only 50 below the largest int, so adding 100 would overflow; the request must be dropped
    // before the use is counted.
    Account(kPlayer, std::numeric_limits<int>::max() - 50);
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",GIFT"), Replies{});
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",TAKE"), Replies{});
    EXPECT_EQ(Stored("GIFT").used, 0);
    EXPECT_EQ(Stored("TAKE").used, 0);
    EXPECT_TRUE(Ledger().empty());
    EXPECT_EQ(db().giftCodeUsed.count(), 0);
}

TEST_F(GiftCodes, AConnectionThatMissesTooOftenIsNoLongerAnswered) {
    Account(kPlayer);
    Code("GIFT", 100, 0, 5, 1);
    // Misses up to the limit are still answered with "-1"; the request after them gets silence.
    // Taking the limit from the server's constant keeps the loop in step with it.
    for (int i = 0; i < server::HandleUIFunction::kGiftCodeMissesPerConnection; ++i) {
        EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",GUESS" + std::to_string(i)),
                  (Replies{{61, 0, "-1"}}));
    }
    // Even the right code is not looked up any more on this connection.
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",GIFT"), Replies{});
    EXPECT_EQ(Coin(), 0);
    // A request without the code, or for another account, is dropped as before.
    auto fresh = Connect(kPlayer);
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, kPlayer, fresh.get()), Replies{});
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, "10000002,GIFT", fresh.get()), Replies{});
    // The same player succeeds on a new connection, which shows that the block did not follow the
    // account and that the two dropped requests did no harm.
    EXPECT_EQ(Ask(NetMsg_Main::GiftCode, std::string(kPlayer) + ",GIFT", fresh.get()),
              (Replies{{61, 0, "2"}}));
}

}  // namespace
