// The referral reward at the destruction of a room and the inviter's ladder (64).
#include "lobby_test_support.h"

#include "server/core/rooms/server_room_manager.h"

namespace {

using namespace lobby_test;
using protocol::NetMsg_Main;

// Tests the referral reward, paid when a room is destroyed, and the text that shows the inviter's
// ladder. A player whose money record names a valid inviter gets 200 coins once; the inviter's
// counter goes up by one and its old value picks the prize from the ladder. The tests store the
// two accounts, destroy a room directly on the room manager, then read money, items and ledger
// back. The database can be checked at once, but a message to a client needs a frame.
constexpr const char* kInviter = "20000002";

struct Referral : LobbyTest {
    void SetUp() override {
        LobbyTest::SetUp();
        // Each entry is a kind and a value, and its position is the counter it belongs to. Kind 1
        // is coins, 2 VIP days, 3 to 6 the id of a sticker, avatar, card back or environment; 9
        // stands for a kind the server does not know.
        db().prizeList = {{1, 500}, {2, 3}, {3, 41}, {4, 42}, {5, 43}, {6, 44}, {9, 1}};
    }
    // The code is simply the inviter's account id. It is written to the fetched copy and has to be
    // saved back.
    void Invited(const std::string& id, const std::string& refCode, int coin = 0) {
        Account(id, coin);
        auto money = db().FindFinancialsWithId(id);
        money->refCode = refCode;
        db().financials.saveById(*money);
    }
    // The account must exist already. Setting the counter puts an inviter on a chosen step without
    // playing the earlier ones.
    void SetCounter(const std::string& id, int counter) {
        auto money = db().FindFinancialsWithId(id);
        money->refCounter = counter;
        db().financials.saveById(*money);
    }
    // A room with these human seats is destroyed.
    void RoomEndsWith(std::initializer_list<std::string> ids) {
        auto room = std::make_shared<server::RoomData>();
        for (const std::string& id : ids) {
            server::InRoomUserData seat;
            seat.id = id;
            room->inRoomUserDatas.push_back(seat);
        }
        // Destroys the room without it ever being played; the seats carry nothing but their ids.
        server.host->links.serverRoomManager.DestroyRoomWithAllDatas(room);
    }
    Model_Financials Money(const std::string& id) { return *db().FindFinancialsWithId(id); }
};

TEST_F(Referral, TheNewcomerIsPaidOnceAndTheInviterClimbsOneStep) {
    Account(kInviter, 10);
    Invited(kPlayer, kInviter, 5);
    auto online = db().FindAccountWithId(kPlayer);
    // The message is expected on this client, so the account record must hold its server-side id,
    // as it would for a player who is online.
    online->internalId = static_cast<int>(client->serverSideId());
    db().userAccounts.saveById(*online);
    RoomEndsWith({kPlayer});
    server.frames(1);
    EXPECT_EQ(RepliesOf(client->receive()),
              (Replies{{68, 0, "200 سکه جایزه ثبت نام با کد دعوت به شما داده شد."}}));

    // 5 + 200 = 205 for the newcomer, 10 + 500 = 510 for the inviter.
    EXPECT_EQ(Money(kPlayer).coin, 205);
    // This mark closes the reward, so later rooms of the same player skip it.
    EXPECT_EQ(Money(kPlayer).activatedRef, 1);
    EXPECT_EQ(Money(kInviter).refCounter, 1);
    EXPECT_EQ(Money(kInviter).coin, 510);  // step 0: 500 coins
    ASSERT_EQ(Ledger(kPlayer).size(), 1u);
    EXPECT_EQ(Ledger(kPlayer)[0].type, TypeOfCoinBlance::installWithReferrall);
    EXPECT_EQ(Ledger(kPlayer)[0].oldValue, 5);
    EXPECT_EQ(Ledger(kPlayer)[0].newValue, 205);
    ASSERT_EQ(Ledger(kInviter).size(), 1u);
    EXPECT_EQ(Ledger(kInviter)[0].type, TypeOfCoinBlance::increseCoinByReferral);

    // The next room pays nothing more.
    RoomEndsWith({kPlayer});
    EXPECT_EQ(Money(kPlayer).coin, 205);
    EXPECT_EQ(Money(kInviter).refCounter, 1);
    EXPECT_EQ(Ledger(kPlayer).size() + Ledger(kInviter).size(), 2u);
    server.frames(1);
    // A second message would mean that the reward had run again, even with the balances right.
    EXPECT_TRUE(client->receive().empty());
}

TEST_F(Referral, EachLadderStepGivesItsPrizeWithItsLedgerLine) {
    struct Case {
        int counter;
        std::function<bool(const Model_Financials&, const Model_Values&)> given;
        TypeOfCoinBlance reason;
    };
    const Case cases[] = {
        {0, [](auto& m, auto&) { return m.coin == 500; }, TypeOfCoinBlance::increseCoinByReferral},
        {1,
         [](auto& m, auto&) {
             // The end of VIP is stored as text in Unix seconds: three days from kNow is
             // "1800259200".
             return m.activeVip == 1 && m.dateVip == std::to_string(kNow + 3 * 86400);
         },
         TypeOfCoinBlance::increseVipByReferrall},
        {2, [](auto&, auto& v) { return v.boughtSticker == std::vector<int>{41}; },
         TypeOfCoinBlance::addStickerByReferrall},
        {3, [](auto&, auto& v) { return v.boughtBanner == std::vector<int>{42}; },
         TypeOfCoinBlance::addAvatarByReferrall},
        {4, [](auto&, auto& v) { return v.boughtBackCart == std::vector<int>{43}; },
         TypeOfCoinBlance::addBackCartByReferrall},
        {5, [](auto&, auto& v) { return v.boughtEnvironment == std::vector<int>{44}; },
         TypeOfCoinBlance::addEnByReferrall},
    };
    // Fresh ids per case keep the ledgers apart, so one line per inviter can be expected. The
    // increment stands in the second id, so both ids of a pair share one number.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const std::string inviter = std::to_string(30000000 + n);
        const std::string newcomer = std::to_string(40000000 + n++);
        Account(inviter);
        SetCounter(inviter, c.counter);
        Invited(newcomer, inviter);
        RoomEndsWith({newcomer});
        // The prize belongs to the counter before the step: an inviter at 2 gets sticker 41 and
        // ends at 3.
        EXPECT_EQ(Money(inviter).refCounter, c.counter + 1);
        EXPECT_TRUE(c.given(Money(inviter), *db().FindValueWithId(inviter)));
        ASSERT_EQ(Ledger(inviter).size(), 1u);
        EXPECT_EQ(Ledger(inviter)[0].type, c.reason);
    }
}

TEST_F(Referral, NoStepPastTheLadderOrForAnUnknownKind) {
    // The ladder has seven entries, at positions 0 to 6.
    for (const int counter : {6, 7}) {  // step 6 has kind 9; 7 is past the end
        SCOPED_TRACE(counter);
        const std::string inviter = std::to_string(30000000 + counter);
        const std::string newcomer = std::to_string(40000000 + counter);
        Account(inviter);
        SetCounter(inviter, counter);
        Invited(newcomer, inviter);
        RoomEndsWith({newcomer});
        // The inviter still climbs and the newcomer is still paid; only the inviter's prize and
        // its ledger line are left out.
        EXPECT_EQ(Money(inviter).refCounter, counter + 1);
        EXPECT_EQ(Money(newcomer).coin, 200);
        EXPECT_TRUE(Ledger(inviter).empty());
    }
}

TEST_F(Referral, NoRewardForAnOwnIdAnIdOfNoAccountOrNoCode) {
    const struct {
        const char* name;
        std::string refCode;
    } cases[] = {
        {"own id", kPlayer},
        {"no account", "99999999"},
        {"no code", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetAccounts();
        Invited(kPlayer, c.refCode, 7);
        RoomEndsWith({kPlayer});
        EXPECT_EQ(Money(kPlayer).coin, 7);
        // This matters for the own id, where the player would otherwise be the inviter too.
        EXPECT_EQ(Money(kPlayer).refCounter, 0);
        EXPECT_TRUE(Ledger(kPlayer).empty());
    }
    // An account made later with the unknown id does not reopen the closed check.
    ForgetAccounts();
    Invited(kPlayer, "99999999", 7);
    RoomEndsWith({kPlayer});
    // The first room closed the check although no inviter was found, so creating that account now
    // must change nothing.
    Account("99999999");
    RoomEndsWith({kPlayer});
    EXPECT_EQ(Money(kPlayer).coin, 7);
    EXPECT_EQ(Money("99999999").refCounter, 0);
}

TEST_F(Referral, TwoSeatsOfOneNewcomerInOneRoomArePaidOnce) {
    Account(kInviter);
    Invited(kPlayer, kInviter);
    // The second seat has to see the mark set for the first; paying both would give 400 coins and
    // a counter of 2.
    RoomEndsWith({kPlayer, kPlayer});
    EXPECT_EQ(Money(kPlayer).coin, 200);
    EXPECT_EQ(Money(kInviter).refCounter, 1);
}

TEST_F(Referral, TheLadderTextShowsTheCounterAndEveryStep) {
    db().prizeList = {{1, 500}, {2, 3}};
    Account(kPlayer);
    SetCounter(kPlayer, 4);
    // The counter comes before the bar, the steps after it as "kind,value" joined by semicolons. A
    // counter of 4 is sent as it is, although this ladder has two steps.
    EXPECT_EQ(Ask(NetMsg_Main::getPrizeStatus, kPlayer), (Replies{{64, 0, "4|1,500;2,3"}}));
    db().prizeList = {};
    // With no steps the bar stays, so the counter can still be split off.
    EXPECT_EQ(Ask(NetMsg_Main::getPrizeStatus, kPlayer), (Replies{{64, 0, "4|"}}));
    // Another account's id on this connection is dropped before any reply.
    Account(kInviter);
    // The inviter's account exists, so a missing record is not the reason for the silence.
    EXPECT_EQ(Ask(NetMsg_Main::getPrizeStatus, kInviter), Replies{});
}

}  // namespace
