// The bot's own turn: the strako duty, the claim lists, the draws in their order and
// the target pickers.
#include <set>

#include <gtest/gtest.h>

#include "server/core/bots/turn_decision.h"
#include "server/core/match/target_pickers.h"
#include "tests/server/core/bots/bot_room.h"

namespace {

using bots_test::RoomOf;
using protocol::NetMsg_Main;
using server::BotRequest;

constexpr int kSeeds = 400;

/// Every request the bot on turn makes over many seeds, by code.
std::set<NetMsg_Main> CodesOverSeeds(const server::RoomData& room) {
    std::set<NetMsg_Main> codes;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random random(static_cast<std::uint64_t>(seed));
        if (auto request = server::DecideAiTurn(room, room.inRoomUserDatas[0].id, random))
            codes.insert(request->code);
    }
    return codes;
}

TEST(BotTurn, SevenCoinsOrMoreAlwaysPlayStrakoOnTheRichestOfTheFullestHands) {
    for (int coins : {7, 8, 9}) {
        const auto room = RoomOf({{"1", "0,3", coins},
                                  {"2", "6,7", 4},
                                  {"3", "9", 6},
                                  {"4", "10,13", 9},
                                  {"5", "1,4", 5}});
        EXPECT_EQ(CodesOverSeeds(room), std::set<NetMsg_Main>{NetMsg_Main::strako}) << coins;
        engine::Random random(1);
        // Seat 3 holds one card and stops the walk: 2 is the only candidate.
        EXPECT_EQ(server::DecideAiTurn(room, "1", random)->data, "77000001,2,1");
    }
}

TEST(BotTurn, ClaimsFollowWhatTheBotHoldsAndSees) {
    struct Case {
        const char* what;
        std::string hand;
        int coins;
        std::string faceUp;
        std::set<NetMsg_Main> allowed;
    };
    const Case cases[] = {
        // Two coins or fewer never claim `killer`, whatever the bot holds or sees.
        {"killer, 2 coins",
         "3,4",
         2,
         "",
         {NetMsg_Main::coin1, NetMsg_Main::coin2, NetMsg_Main::b1, NetMsg_Main::s1,
          NetMsg_Main::f1}},
        // A lone `shahdokht` gives an empty list from the hand, and with two of every
        // other role face up the revealed cards give none either.
        {"lone shahdokht, all revealed",
         "12",
         3,
         "0,1,3,4,6,7,9,10",
         {NetMsg_Main::coin1, NetMsg_Main::coin2}},
        // Two `bozorgzade` face up and none in hand: no "3coin" tag, no direct claim.
        {"two bozorgzade revealed",
         "6,9",
         3,
         "0,1,3,4",
         {NetMsg_Main::coin1, NetMsg_Main::coin2, NetMsg_Main::s1, NetMsg_Main::f1}},
    };
    for (const Case& c : cases) {
        const auto room = RoomOf({{"1", c.hand, c.coins}, {"2", "5,8", 4}}, c.faceUp);
        const std::set<NetMsg_Main> seen = CodesOverSeeds(room);
        for (NetMsg_Main code : seen)
            EXPECT_TRUE(c.allowed.count(code)) << c.what << ": " << protocol::code(code);
        EXPECT_TRUE(seen.count(NetMsg_Main::coin1) && seen.count(NetMsg_Main::coin2)) << c.what;
    }
}

TEST(BotTurn, ClaimListsWeighTheirTagsAsAppended) {
    using server::ClaimTag;
    const auto room = RoomOf({{"1", "0,9", 3}}, "3,6,7");
    const server::ClaimList hand = server::ClaimsFromHand(room.inRoomUserDatas[0]);
    EXPECT_TRUE(hand.bozorgzadeFlag);
    EXPECT_EQ(hand.tags,
              (std::vector<ClaimTag>{ClaimTag::threeCoin, ClaimTag::threeCoin, ClaimTag::threeCoin,
                                     ClaimTag::safir, ClaimTag::safir}));
    const server::ClaimList seen = server::ClaimsFromRevealed(room, room.inRoomUserDatas[0]);
    EXPECT_TRUE(seen.bozorgzadeFlag);
    // One `killer` and two `farmande` face up: "killer" six times, no "farmande".
    EXPECT_EQ(seen.tags.size(), 3u + 6u + 2u);
    EXPECT_EQ(std::count(seen.tags.begin(), seen.tags.end(), ClaimTag::farmande), 0);
}

TEST(BotTurn, OneSeedGivesOneSequenceOfDecisions) {
    // The order of the draws is part of the behaviour: these are the first decisions
    // of seed 7 for a bot holding `bozorgzade` and `killer` with 3 coins.
    const auto room = RoomOf({{"1", "0,3", 3}, {"2", "6,9", 2}, {"3", "12", 5}});
    engine::Random random(7);
    std::vector<std::string> decisions;
    for (int turn = 0; turn < 8; ++turn) {
        const auto request = server::DecideAiTurn(room, "1", random);
        decisions.push_back(std::to_string(protocol::code(request->code)) + " " + request->data);
    }
    const std::vector<std::string> pinned = {"301 77000001,1", "400 77000001,1", "500 77000001,2,1",
                                             "400 77000001,1", "400 77000001,1", "400 77000001,1",
                                             "301 77000001,1", "400 77000001,1"};
    EXPECT_EQ(decisions, pinned);
}

TEST(TargetPickers, WalksStopAtTheFirstSmallerHandAndBreakTiesAsTheyShould) {
    // A (2 cards, 5 coins), B (1 card), C (2 cards, 9 coins), the bot last.
    const auto room = RoomOf({{"A", "0,3", 5}, {"B", "6", 4}, {"C", "1,12", 9}, {"U", "9,10", 0}});
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCartAndHaveMoreMoney(room, "U"), "A");
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random random(static_cast<std::uint64_t>(seed));
        EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCart(room, "U", random), "A");
    }
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCoin(room, "U"), "C");

    // Equal coins: the strako picker takes the first, the richest-opponent picker the
    // last; a seat out of play is never picked, and with no coins anywhere the last wins.
    const auto equal = RoomOf({{"A", "0,3", 4},
                               {"B", "6,7", 4},
                               {"D", "8,11", 9, true, server::SeatStatus::out},
                               {"U", "9", 1}});
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCartAndHaveMoreMoney(equal, "U"), "A");
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCoin(equal, "U"), "B");
    const auto broke = RoomOf({{"A", "0,3", 0}, {"B", "6,7", 0}, {"U", "9", 1}});
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCartAndHaveMoreMoney(broke, "U"), "A");
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCoin(broke, "U"), "B");
    const auto alone = RoomOf({{"U", "9", 1}, {"A", "0", 0, true, server::SeatStatus::out}});
    EXPECT_EQ(server::GetOneUserNotMeAndDiedUserAndHaveMoreCoin(alone, "U"), std::nullopt);
}

}  // namespace
