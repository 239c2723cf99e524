// The bots' reactions: who sees enough to act, the first in seat order, the last
// resorts and the target bots' answers.
#include <map>

#include <gtest/gtest.h>

#include "server/core/bots/reactions.h"
#include "tests/server/core/bots/bot_room.h"

namespace {

using bots_test::RoomOf;
using protocol::NetMsg_Main;
using server::ReactionKind;

constexpr int kSeeds = 400;

/// How often each outcome ("none", or "code sender") comes over many seeds.
std::map<std::string, int> Outcomes(const server::RoomData& room, ReactionKind kind,
                                    const server::AINumber& tuning = {}) {
    std::map<std::string, int> seen;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random random(static_cast<std::uint64_t>(seed));
        const auto request = server::DecideReaction(room, kind, tuning, random);
        ++seen[request ? std::to_string(protocol::code(request->code)) + " " + request->sender
                       : "none"];
    }
    return seen;
}

std::string Act(NetMsg_Main code, const std::string& sender) {
    return std::to_string(protocol::code(code)) + " " + sender;
}

TEST(BotReactions, SeenCountsDecideWhoChallengesOrBlocks) {
    struct Case {
        const char* what;
        server::RoomData room;
        ReactionKind kind;
        std::map<std::string, int> expected;  // -1: sometimes, never always
    };
    auto withClaimer = [](server::RoomData room, const char* claimer, const char* assign = "") {
        room.userLastTurnerId = claimer;
        room.userAssign = assign;
        return room;
    };
    const Case cases[] = {
        // One `bozorgzade` in hand and two face up: all three seen, always.
        {"three seen",
         withClaimer(RoomOf({{"T", "6,7"}, {"X", "0,12"}}, "1,2"), "T"),
         ReactionKind::BozorgzadeClaim,
         {{Act(NetMsg_Main::b4, "X"), kSeeds}}},
        // One in hand and one face up: one time in two.
        {"two seen",
         withClaimer(RoomOf({{"T", "6,7"}, {"X", "0,12"}}, "1"), "T"),
         ReactionKind::BozorgzadeClaim,
         {{Act(NetMsg_Main::b4, "X"), -1}, {"none", -1}}},
        // Two bots that both see all three: the first in seat order acts.
        {"first in seat order",
         withClaimer(RoomOf({{"T", "6,7"}, {"X", "9"}, {"Y", "10"}}, "0,1,2"), "T"),
         ReactionKind::BozorgzadeClaim,
         {{Act(NetMsg_Main::b4, "X"), kSeeds}}},
        // The bot that takes two coins does not block them, though it sees all three.
        {"taker excluded",
         withClaimer(RoomOf({{"T", "0,2"}, {"X", "9,6"}}, "1"), "T"),
         ReactionKind::TwoCoinTake,
         {{"none", kSeeds}}},
        // A human sees what he sees, but only bots react.
        {"humans never react",
         withClaimer(RoomOf({{"T", "6,7"}, {"H", "0", 2, false}}, "1,2"), "T"),
         ReactionKind::BozorgzadeClaim,
         {{"none", kSeeds}}},
        // A `farmande` block is challenged at exactly two seen, never at three.
        {"farmande block, two seen",
         withClaimer(RoomOf({{"T", "0"}, {"B", "9"}, {"X", "6,12"}}, "7"), "T", "B"),
         ReactionKind::FarmandeBlock,
         {{Act(NetMsg_Main::f6, "X"), kSeeds}}},
        {"farmande block, three seen",
         withClaimer(RoomOf({{"T", "0"}, {"B", "9"}, {"X", "6,7"}}, "8"), "T", "B"),
         ReactionKind::FarmandeBlock,
         {{"none", kSeeds}}},
        // A kill is challenged only at three seen; else the target bot answers.
        {"killer, three seen",
         withClaimer(RoomOf({{"T", "9"}, {"A", "0,1"}, {"X", "4,5"}}, "3"), "T", "A"),
         ReactionKind::KillerClaim,
         {{Act(NetMsg_Main::a3, "X"), kSeeds}}},
        // A target holding `shahdokht` always blocks.
        {"target holds shahdokht",
         withClaimer(RoomOf({{"T", "3"}, {"A", "12,0"}}), "T", "A"),
         ReactionKind::KillerClaim,
         {{Act(NetMsg_Main::a7, "A"), kSeeds}}},
        // One that sees all three face up and holds none never blocks (odds off).
        {"target sees three shahdokht",
         withClaimer(RoomOf({{"T", "3"}, {"A", "0,1"}}, "12,13,14"), "T", "A"),
         ReactionKind::KillerClaim,
         {{"none", kSeeds}}},
        // A demand's target holding `farmande` and `safir` blocks with `farmande`.
        {"demand target holds both",
         withClaimer(RoomOf({{"T", "0"}, {"A", "9,6"}}), "T", "A"),
         ReactionKind::FarmandeDemand,
         {{Act(NetMsg_Main::f3, "A"), kSeeds}}},
        {"demand target holds safir",
         withClaimer(RoomOf({{"T", "0"}, {"A", "9,1"}}), "T", "A"),
         ReactionKind::FarmandeDemand,
         {{Act(NetMsg_Main::f9, "A"), kSeeds}}},
        // A `shahdokht` block is challenged at three seen only.
        {"shahdokht block",
         withClaimer(RoomOf({{"T", "3"}, {"A", "12"}, {"X", "13,14"}}, "0"), "T", "A"),
         ReactionKind::ShahdokhtBlock,
         {{"none", kSeeds}}},
        {"shahdokht block seen whole",
         withClaimer(RoomOf({{"T", "3"}, {"A", "0"}, {"X", "13,14"}}, "12"), "T", "A"),
         ReactionKind::ShahdokhtBlock,
         {{Act(NetMsg_Main::a10, "X"), kSeeds}}},
    };
    for (const Case& c : cases) {
        const auto seen = Outcomes(c.room, c.kind);
        for (const auto& [outcome, count] : c.expected) {
            const int got = seen.count(outcome) ? seen.at(outcome) : 0;
            if (count < 0)
                EXPECT_TRUE(got > kSeeds / 4 && got < 3 * kSeeds / 4) << c.what << ": " << outcome;
            else
                EXPECT_EQ(got, count) << c.what << ": " << outcome;
        }
    }
}

TEST(BotReactions, LastResortsAndAcceptancesFollowTheirOdds) {
    server::RoomData take = RoomOf({{"T", "6,7"}, {"X", "9"}, {"H", "10", 2, false}});
    take.userLastTurnerId = "T";
    server::AINumber always;
    always.coin2CrossPlay = 2;
    // Nobody sees two `bozorgzade`: with odds 2 a bot other than the taker always blocks.
    EXPECT_EQ(Outcomes(take, ReactionKind::TwoCoinTake, always),
              (std::map<std::string, int>{{Act(NetMsg_Main::c4, "X"), kSeeds}}));
    // Odds of 1 or less: never.
    for (int odds : {1, 0, -3}) {
        server::AINumber never;
        never.coin2CrossPlay = odds;
        EXPECT_EQ(Outcomes(take, ReactionKind::TwoCoinTake, never),
                  (std::map<std::string, int>{{"none", kSeeds}}))
            << odds;
    }
    // The last resort of an exchange claim passes over the turn seat.
    server::RoomData claim = RoomOf({{"T", "6,7"}, {"X", "0"}});
    claim.userLastTurnerId = "T";
    server::AINumber safir;
    safir.safirChallenge = 2;
    EXPECT_EQ(Outcomes(claim, ReactionKind::SafirClaim, safir),
              (std::map<std::string, int>{{Act(NetMsg_Main::s4, "X"), kSeeds}}));

    // A kill's target that holds no `shahdokht` and sees three accepts with its odds.
    server::RoomData kill = RoomOf({{"T", "3"}, {"A", "0,1"}}, "12,13,14");
    kill.userLastTurnerId = "T";
    kill.userAssign = "A";
    server::AINumber accept;
    accept.acceptPLayOnKiller_UserAssiner = 2;
    EXPECT_EQ(Outcomes(kill, ReactionKind::KillerClaim, accept),
              (std::map<std::string, int>{{Act(NetMsg_Main::a2_ok, "A"), kSeeds}}));
    server::AINumber challenge;
    challenge.challengerPLayOnKiller_UserAssiner = 2;
    EXPECT_EQ(Outcomes(kill, ReactionKind::KillerClaim, challenge),
              (std::map<std::string, int>{{Act(NetMsg_Main::a3, "A"), kSeeds}}));
    // A demand's target with neither card pays with its odds.
    server::RoomData demand = RoomOf({{"T", "0"}, {"A", "1,3"}});
    demand.userLastTurnerId = "T";
    demand.userAssign = "A";
    server::AINumber pay;
    pay.turnerAcceptForcedMoney = 2;
    EXPECT_EQ(Outcomes(demand, ReactionKind::FarmandeDemand, pay),
              (std::map<std::string, int>{{Act(NetMsg_Main::f3A, "A"), kSeeds}}));
}

}  // namespace
