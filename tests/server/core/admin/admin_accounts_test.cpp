// The console's account codes end to end: the ledger page (3002), the support
// credit (3007) and the account lookup (3008).
#include "tests/server/core/admin/admin_test_support.h"

#include "server/core/rooms/server_room_manager.h"
#include "tests/server/services/coin_accounts_support.h"

namespace {

using admin_test::Replies;
using admin_test::Reply;
using protocol::NetMsg_Main;

constexpr std::int64_t T = 1'800'000'000;  // the harness's Unix clock
constexpr std::int64_t kDay = 86400;

// Both helpers read account 10000001 straight from the database. Coin() dereferences the lookup,
// so the test must have created that account first.
class ConsoleAccounts : public admin_test::ConsoleFixture {
  protected:
    std::vector<Model_UserBlanceCoin> Ledger() { return coin_test::LedgerOf(db(), "10000001"); }
    int Coin() { return db().FindFinancialsWithId("10000001")->coin; }
};

TEST_F(ConsoleAccounts, TheLedgerPageComesAfterATenthOfASecond) {
    Account("10000001", "09120000001", 100);
    db().UpdateCoinWithLedger("10000001", 50, TypeOfCoinBlance::increseCoinBySupportCenter);
    // Asked without waiting time, the console has nothing yet; the page arrives after the tenth of
    // a second run below.
    EXPECT_EQ(Ask(NetMsg_Main::getUserBlancedList, "09120000001,0"), Replies{});
    server.runFor(0.1);
    // The row holds the time and the balances before and after, here 100 and 150 for a credit of
    // 50, and ends with its own '|'.
    EXPECT_EQ(Received(), (Replies{{3002, 0, "7," + std::to_string(T) + ",100,150|"}}));
    // An unknown phone gets the empty page; an offset that is no number gets nothing.
    EXPECT_EQ(Ask(NetMsg_Main::getUserBlancedList, "09129999999,0", 0.1), (Replies{{3002, 0, ""}}));
    // The wait is as long as the one that brings a page, so an empty result means that no reply
    // was sent and not that it is still due.
    EXPECT_EQ(Ask(NetMsg_Main::getUserBlancedList, "09120000001,abc", 0.1), Replies{});
}

TEST_F(ConsoleAccounts, TheCreditWritesOneLedgerLinePerKindAndRefusesBadAmounts) {
    // Each row starts from 1000 coins. 500 coins and 3 days give 1500 and two ledger lines, the
    // coins first. An empty amount counts as zero, and a zero amount writes no line. The phone may
    // be in Persian digits. 2147483647 on top of 1000 would leave the 32-bit range, so the request
    // is refused and the balance stays.
    const struct {
        const char* fields;  // phone,coins,vipDays
        int coinAfter;
        std::vector<TypeOfCoinBlance> lines;
    } cases[] = {
        {"09120000001,500,3",
         1500,
         {TypeOfCoinBlance::increseCoinBySupportCenter,
          TypeOfCoinBlance::increseVipBySupportCenter}},
        {"۰۹۱۲۰۰۰۰۰۰۱,500,", 1500, {TypeOfCoinBlance::increseCoinBySupportCenter}},
        {"09120000001,0,", 1000, {}},
        {"09120000001,,0", 1000, {}},
        {"09120000001,0,3", 1000, {TypeOfCoinBlance::increseVipBySupportCenter}},
        {"09120000001,-500,0", 1000, {}},  // a credit never takes coins
        {"09120000001,500,-3", 1000, {}},  // nothing of a request with a bad amount
        {"09120000001,5x,3", 1000, {}},
        {"09120000001,500", 1000, {}},           // a field missing
        {"09120000001,500,3,1", 1000, {}},       // a field too many
        {"09129999999,500,3", 1000, {}},         // no such account
        {"09120000001,2147483647,0", 1000, {}},  // past the balance's range
    };
    for (const auto& c : cases) {
        // The same account is used for each row, so the records are cleared first; a balance or
        // ledger line left by an earlier row would otherwise be counted in this one.
        db().userAccounts.deleteMany({});
        db().financials.deleteMany({});
        db().statistics.deleteMany({});
        db().values.deleteMany({});
        db().userblance.deleteMany({});
        Account("10000001", "09120000001", 1000);
        Ask(NetMsg_Main::AddMoreFinForClient, c.fields);
        EXPECT_EQ(Received(), Replies{}) << c.fields;
        EXPECT_EQ(Coin(), c.coinAfter) << c.fields;
        std::vector<TypeOfCoinBlance> kinds;
        for (const auto& line : Ledger())
            kinds.push_back(line.type);
        // Comparing the whole list checks the number and order of the lines, and also that a
        // refused request left none behind.
        EXPECT_EQ(kinds, c.lines) << c.fields;
    }
}

TEST_F(ConsoleAccounts, VipDaysRunFromTheLaterOfNowAndThePresentEnd) {
    Account("10000001", "09120000001");
    Ask(NetMsg_Main::AddMoreFinForClient, "09120000001,0,3");
    EXPECT_EQ(db().FindFinancialsWithId("10000001")->dateVip, std::to_string(T + 3 * kDay));
    // The first credit ends at T + 259200. These two days are added to that end, giving T +
    // 432000; counted from now they would give T + 172800 and shorten what the player already has.
    Ask(NetMsg_Main::AddMoreFinForClient, "09120000001,0,2");
    const Model_Financials money = *db().FindFinancialsWithId("10000001");
    EXPECT_EQ(money.dateVip, std::to_string(T + 5 * kDay));
    EXPECT_EQ(money.activeVip, 1);
}

TEST_F(ConsoleAccounts, TheLookupSendsTheThreeAccountTextsAndTouchesNothingElse) {
    Account("10000001", "09120000001", 700);
    // The player is online in a running match: the lookup must not walk him (or the
    // console) back into it.
    auto player = server.connect();
    server.frames(1);
    const server::NetworkConnection playerConnection{player->serverSideId()};
    server.host->BindUser(playerConnection, "10000001");
    // The record is read, changed and written back whole, so its other fields survive the
    // replacement. internalId now points to the player's live connection.
    Model_UserAccount account = *db().FindAccountWithId("10000001");
    account.internalId = playerConnection.InternalIdForRecord();
    db().userAccounts.replaceOne(store::Filter().eq(store::kIdField, "10000001"), account);
    auto room = std::make_shared<server::RoomData>();
    room->id = "55555555";
    room->inGame = server::RoomPhase::roomPlaying;
    server::InRoomUserData seat;
    seat.id = "10000001";
    // The seat starts as disconnected on purpose: a lookup that took the path of a returning
    // player would show up as a change of this flag, which is checked at the end.
    seat.isConnect = false;
    room->inRoomUserDatas.push_back(seat);
    // The registry shares the room with the test, so later checks on the local pointer see what
    // the server did to it.
    server.host->links.serverRoomManager.rooms.push_back(room);

    // The three texts come half a second apart. Nothing is there at 0.45 s, the first is in by
    // 0.55, the second by 1.05 and the third by 1.55. The handler field, 1 to 3, tells them apart,
    // since all carry code 8.
    EXPECT_EQ(Ask(NetMsg_Main::FullDataWithNumber, "09120000001", 0.45), Replies{});
    server.runFor(0.1);
    EXPECT_EQ(Received(), (Replies{{8, 1, "10000001,player10000001,0,0,0"}}));
    server.runFor(0.5);
    EXPECT_EQ(Received(), (Replies{{8, 2, "700,0,0,0,"}}));
    server.runFor(0.5);
    const Replies third = Received();
    // The size has to be certain before the element is read. Of the third text just the code and
    // the handler are checked.
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].code, 8);
    EXPECT_EQ(third[0].handler, 3);
    // Three more seconds without a reply show that the third text was the last.
    server.runFor(3);
    EXPECT_EQ(Received(), Replies{});
    EXPECT_TRUE(player->receive().empty());
    EXPECT_FALSE(room->inRoomUserDatas[0].isConnect);
    // The record still names the player's own connection, and the console's session has no user,
    // so the lookup did not log the console in as him.
    EXPECT_EQ(db().FindAccountWithId("10000001")->internalId,
              playerConnection.InternalIdForRecord());
    EXPECT_FALSE(server.host->SessionOf({console->serverSideId()})->userId);

    // Two seconds is longer than the three texts take together, so silence here means that an
    // unknown phone gets none of them.
    EXPECT_EQ(Ask(NetMsg_Main::FullDataWithNumber, "09129999999", 2), Replies{});
}

}  // namespace
