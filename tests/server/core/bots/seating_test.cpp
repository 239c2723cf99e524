// Bot accounts, the seating draw of a waiting public room, the choice of a free bot
// and the busy mark from the seat to the end of its room.
#include <map>
#include <set>

#include "tests/server/core/bots/bots_fixture.h"

namespace {

using bots_test::BotsFixture;
namespace RoomPhase = server::RoomPhase;
using server::RoomPtr;

TEST_F(BotsFixture, ABotAccountIsAnAccountMarkedAsABot) {
    const std::string id = makeBots(1).front();
    const auto account = db().FindAccountWithId(id);
    const auto money = db().FindFinancialsWithId(id);
    const auto values = db().FindValueWithId(id);
    ASSERT_TRUE(account && money && values && db().FindStatisticsWithId(id));
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(account->deviceId, "0");
    EXPECT_EQ(account->internalId, -1);
    EXPECT_GE(account->cup, 10);
    EXPECT_LE(account->cup, 29);
    EXPECT_TRUE((account->activeBanner >= 15 && account->activeBanner <= 29) ||
                (account->activeBanner >= 31 && account->activeBanner <= 35));
    EXPECT_GE(money->coin, 0);
    EXPECT_EQ(values->isCpu, 1);
    EXPECT_EQ(values->inGame, 0);
    EXPECT_EQ(values->boughtBanner.size(), 1u);
    EXPECT_EQ(db().FindStatisticsWithId(id)->totalLoginCount, 1);
}

TEST_F(BotsFixture, TheLiveSwitchSetsTheOddsOfASeatAtEachTick) {
    struct Case {
        int chanceBot;
        int ticks;
        int botsSeated;
    };
    // 1: one bot a tick until the room is full (then it is dealt); 0 or less: never.
    const Case cases[] = {{1, 2, 2}, {1, 9, 4}, {0, 9, 0}, {-2, 9, 0}};
    makeBots(20);
    for (const Case& c : cases) {
        server.host->chanceBot = c.chanceBot;
        const RoomPtr room = makeRoom({Seat("51000001")}, RoomPhase::roomFilling);
        ticks(c.ticks);
        EXPECT_EQ(botsIn(*room), c.botsSeated) << c.chanceBot << " " << c.ticks;
        room->inGame = RoomPhase::roomClosing;
        server.host->chanceBot = 0;
        ticks(1);
    }
}

TEST_F(BotsFixture, TheDrawOfAYoungerRoomSeatsTheBotInTheOlderRoom) {
    makeBots(20);
    const RoomPtr older = makeRoom({Seat("51000001")}, RoomPhase::roomFilling);
    const RoomPtr younger = makeRoom({Seat("51000002")}, RoomPhase::roomFilling);
    server.host->chanceBot = 1;
    ticks(1);
    EXPECT_EQ(botsIn(*older), 2);  // its own draw and the younger room's
    EXPECT_EQ(botsIn(*younger), 0);
}

TEST_F(BotsFixture, TheChoiceSkipsTheFirstAndLastTwoFreeAccountsWhenThereAreEnough) {
    struct Case {
        int freeBots;
        std::set<int> reachable;  // positions in stored order, from 0
    };
    auto range = [](int first, int last) {
        std::set<int> out;
        for (int i = first; i <= last; ++i)
            out.insert(i);
        return out;
    };
    // 12 free: the skip is always 1, so the second to the eleventh. 13 or more: never
    // the first nor the last two. Fewer than 12: the page starts at the first.
    const Case cases[] = {{0, {}},
                          {5, range(0, 4)},
                          {11, range(0, 9)},
                          {12, range(1, 10)},
                          {13, range(1, 10)},
                          {20, range(1, 17)}};
    for (const Case& c : cases) {
        db().values.deleteMany(store::Filter().eq("isCpu", 1));
        const std::vector<std::string> ids = makeBots(c.freeBots);
        std::map<std::string, int> position;
        for (std::size_t i = 0; i < ids.size(); ++i)
            position[ids[i]] = static_cast<int>(i);
        std::set<int> chosen;
        for (int draw = 0; draw < 600; ++draw) {
            const auto id = db().GetUserCpuPlayer(server::RoomData{});
            if (id)
                chosen.insert(position.at(*id));
        }
        EXPECT_EQ(chosen, c.reachable) << c.freeBots;
    }
}

TEST_F(BotsFixture, ABotSeatedInTheRoomIsPassedOverAndAFullPageSeatsNobody) {
    const std::vector<std::string> ids = makeBots(10);
    server::RoomData room;
    for (std::size_t i = 0; i + 1 < ids.size(); ++i)
        room.inRoomUserDatas.push_back(Seat(ids[i], true, 0, 1));
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(db().GetUserCpuPlayer(room), ids.back());
    room.inRoomUserDatas.push_back(Seat(ids.back(), true, 0, 1));
    EXPECT_EQ(db().GetUserCpuPlayer(room), std::nullopt);
}

TEST_F(BotsFixture, ASeatedBotIsBusyAtOnceSoItNeverSitsInTwoRooms) {
    const std::string bot = makeBots(1).front();
    const RoomPtr first = makeRoom({Seat("51000001")}, RoomPhase::roomFilling);
    const RoomPtr second =
        makeRoom({Seat("51000002"), Seat("51000003"), Seat("51000004"), Seat("51000005")},
                 RoomPhase::roomFilling);
    server.host->chanceBot = 1;
    ticks(3);
    EXPECT_EQ(botsIn(*first), 1);
    EXPECT_EQ(botsIn(*second), 0) << "the only bot is busy in the first room";
    EXPECT_TRUE(busy(bot));
    EXPECT_EQ(ai().holds.RoomOf(bot), first->id);
}

TEST_F(BotsFixture, ABotIsFreedOnceByTheRoomThatHoldsIt) {
    const std::string bot = makeBots(1).front();
    ai().HoldCpuUser(bot, "61000001");
    EXPECT_TRUE(busy(bot));
    // Its match ends: free, and seated again elsewhere.
    ai().UnHoldCpuUser(bot, "61000001");
    EXPECT_FALSE(busy(bot));
    ai().HoldCpuUser(bot, "61000002");
    // The first room is destroyed after that: the bot stays busy in the second.
    ai().UnHoldCpuUser(bot, "61000001");
    EXPECT_TRUE(busy(bot));
    EXPECT_EQ(ai().holds.RoomOf(bot), "61000002");
}

TEST_F(BotsFixture, AWaitingRoomThatClosesFreesItsBots) {
    makeBots(3);
    const RoomPtr room = makeRoom({Seat("51000001")}, RoomPhase::roomFilling);
    server.host->chanceBot = 1;
    ticks(2);
    server.host->chanceBot = 0;
    ASSERT_EQ(botsIn(*room), 2);
    room->inGame = RoomPhase::roomClosing;
    ticks(1);
    EXPECT_EQ(db().CountFreeCpuUsers(), 3);
    EXPECT_EQ(ai().holds.size(), 0u);
}

}  // namespace
