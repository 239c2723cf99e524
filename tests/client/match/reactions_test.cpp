// Each family's reactions by the local player's part in the action: the panel the
// board shows, a narrator or effect call, and the card loss owed afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/client/match/match_fixture.h"

namespace match_testing {
namespace {

using client::TypeOfDelete;
using protocol::NetMsg_Main;

// What the local player is in the action: the one who acts, the one it is aimed at, the one who
// challenges, or a bystander.
enum class Part { acting, assign, challenger, other };

const char* partName(Part part) {
    switch (part) {
        case Part::acting:
            return "acting";
        case Part::assign:
            return "assign";
        case Part::challenger:
            return "challenger";
        case Part::other:
            return "other";
    }
    return "?";
}

/// The ids of the action's parties when the local player takes `part`.
struct Parties {
    // The defaults are seats 0, 1 and 3. They leave out seat 2, the local player, so without a
    // change it is a bystander.
    std::string acting = kIds[0], assign = kIds[1], challenger = kIds[3];
    // Index of the acting seat in `kIds`; it must follow `acting`.
    int turn = 0;
};

// Puts the local player in the place of one party and leaves the other two at their defaults. Only
// the acting part also moves the turn, to 2, the index of `kMe`. For Part::other nothing changes.
Parties PartiesFor(Part part) {
    Parties p;
    if (part == Part::acting) {
        p.acting = kMe;
        p.turn = 2;
    } else if (part == Part::assign) {
        p.assign = kMe;
    } else if (part == Part::challenger) {
        p.challenger = kMe;
    }
    return p;
}

// All five seats hold two cards and 5 coins, so nobody is out and a loss seen later comes from the
// reaction under test. The acting player is written both as the turn and as the last turner.
std::string ActionState(const Parties& p) {
    return State({Seat(kIds[0], 5, "-1,-1"), Seat(kIds[1], 5, "-1,-1"), Seat(kMe, 5, "4,10"),
                  Seat(kIds[3], 5, "-1,-1"), Seat(kIds[4], 5, "-1,-1")},
                 p.turn, 1, p.assign, p.challenger, p.acting);
}

/// `sound` may name the party: "@A", "@T" and "@C" stand for its id.
std::string WithIds(std::string text, const Parties& p) {
    // The first element spells out std::pair so that the two bare brace lists after it can take
    // its type.
    for (auto [mark, id] : {std::pair{"@A", p.acting}, {"@T", p.assign}, {"@C", p.challenger}}) {
        // Replaces the first occurrence of a mark only, which is enough as no expected sound
        // repeats one. "seat:@A:coin2" becomes "seat:10000001:coin2" for a bystander.
        const auto at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, 2, id);
    }
    return text;
}

// One row: a message, the local player's part in it, and what must hold once `after` seconds have
// passed. `panel` is the last panel shown, and `owed` is the loss that Operation() then reports.
struct Case {
    NetMsg_Main code;
    Part part;
    double after;  // seconds after the message
    const char* panel;
    const char* sound;  // one call among the narrator's
    TypeOfDelete owed;
};

// The time in a row is part of the rule, as many panels change only after a delay. With c7 the
// challenger hears "failedChallenge" and by 10.1 seconds has the DeleteOneCart panel and owes
// c8_1, while a bystander is left on Wait and owes nothing. With c7_5 "successfulChallenge" is
// heard by the assign player, who owes the card. One message can also mark two players: a6_2 gives
// the assign player and the challenger different values, and s6 marks the acting player with s6c
// although the panel stays on Wait.
const std::vector<Case> kCases = {
    // Coins and bozorgzade.
    {NetMsg_Main::c2, Part::acting, 0, "DecisionOnYou", "say:loading", TypeOfDelete::none},
    {NetMsg_Main::c2, Part::other, 0, "ChallangeOnAsk2Coin", "seat:@A:coin2", TypeOfDelete::none},
    {NetMsg_Main::c5, Part::assign, 0, "DecisionOnYou", "say:loading", TypeOfDelete::none},
    {NetMsg_Main::c5, Part::acting, 0, "ChallangeAssigner2Coin", "lead:invitechallenge:@T:coin2Re",
     TypeOfDelete::none},
    {NetMsg_Main::c7, Part::challenger, 10.1, "DeleteOneCart", "say:failedChallenge",
     TypeOfDelete::c8_1},
    {NetMsg_Main::c7, Part::other, 10.1, "Wait", "seat:@C:resultchallenge", TypeOfDelete::none},
    {NetMsg_Main::c7_5, Part::assign, 10.1, "DeleteOneCart", "say:successfulChallenge",
     TypeOfDelete::c8_2},
    {NetMsg_Main::b2, Part::acting, 0, "DecisionOnYou", "say:loading", TypeOfDelete::none},
    {NetMsg_Main::b2, Part::other, 0, "ChallangeOnAsk3Coin", "lead:invitechallenge:@A:bozorgzade",
     TypeOfDelete::none},
    {NetMsg_Main::b6, Part::acting, 10.1, "DeleteOneCart", "effect:7", TypeOfDelete::b8_1},
    {NetMsg_Main::b7, Part::challenger, 10.1, "DeleteOneCart", "effect:6", TypeOfDelete::b8_2},
    {NetMsg_Main::b7, Part::acting, 10.1, "Wait", "effect:6", TypeOfDelete::none},
    // killer and shahdokht.
    {NetMsg_Main::a2, Part::assign, 0.9, "KillerCrossPlay", "seat:@A:killer", TypeOfDelete::none},
    {NetMsg_Main::a2, Part::acting, 0.9, "DecisionOnYou", "effect:5", TypeOfDelete::none},
    {NetMsg_Main::a2, Part::other, 0.9, "KillerChallanger", "effect:5", TypeOfDelete::none},
    {NetMsg_Main::a2_ok, Part::assign, 0.4, "DeleteOneCart", "seat:@T:accept",
     TypeOfDelete::a2_accept},
    {NetMsg_Main::a2_ok, Part::other, 0.4, "Wait", "seat:@T:accept", TypeOfDelete::none},
    {NetMsg_Main::a5, Part::acting, 10.1, "DeleteOneCart", "say:successfulChallenge",
     TypeOfDelete::a5},
    {NetMsg_Main::a6_2, Part::assign, 10.1, "DeleteOneCart", "say:failedChallenge",
     TypeOfDelete::a6_2_A},
    {NetMsg_Main::a6_2, Part::challenger, 10.1, "DeleteOneCart", "effect:6", TypeOfDelete::a6_2_C},
    {NetMsg_Main::a6_2, Part::other, 10.1, "Wait", "effect:6", TypeOfDelete::none},
    {NetMsg_Main::a8, Part::assign, 0.5, "DecisionOnYou", "say:invitechallenge",
     TypeOfDelete::none},
    {NetMsg_Main::a8, Part::acting, 0.5, "HaveShahdokhtChallenger", "say:invitechallenge",
     TypeOfDelete::none},
    {NetMsg_Main::a11, Part::challenger, 9.1, "DeleteOneCart", "say:failedChallenge",
     TypeOfDelete::a11},
    // safir.
    {NetMsg_Main::s2, Part::acting, 0, "DecisionOnYou", "say:loading", TypeOfDelete::none},
    {NetMsg_Main::s2, Part::other, 0, "HaveSafirChallenger", "seat:@A:safir", TypeOfDelete::none},
    {NetMsg_Main::s6, Part::challenger, 9.1, "DeleteOneCart", "say:failedChallenge",
     TypeOfDelete::s6r},
    {NetMsg_Main::s6, Part::acting, 10.1, "Wait", "say:failedChallenge", TypeOfDelete::s6c},
    {NetMsg_Main::s7, Part::acting, 9.1, "DeleteOneCart", "say:successfulChallenge",
     TypeOfDelete::s7},
    // farmande.
    {NetMsg_Main::f2, Part::assign, 0.6, "FarmandeCrossPlay", "seat:@A:farmande",
     TypeOfDelete::none},
    {NetMsg_Main::f2, Part::acting, 0.6, "Wait", "effect:5", TypeOfDelete::none},
    {NetMsg_Main::f2, Part::other, 0.6, "FarmandeChallanger", "effect:5", TypeOfDelete::none},
    {NetMsg_Main::f4, Part::assign, 0.6, "Wait", "say:loading", TypeOfDelete::none},
    {NetMsg_Main::f4, Part::acting, 0.6, "HaveFarmandeNoBaj", "say:invitechallenge",
     TypeOfDelete::none},
    {NetMsg_Main::f9, Part::other, 0.6, "HaveSafirNoBaj", "say:invitechallenge",
     TypeOfDelete::none},
    {NetMsg_Main::f7, Part::acting, 10.1, "DeleteOneCart", "effect:7", TypeOfDelete::f7},
    {NetMsg_Main::f8, Part::challenger, 10.1, "DeleteOneCart", "effect:6", TypeOfDelete::f8},
    {NetMsg_Main::f12, Part::assign, 10.1, "DeleteOneCart", "effect:7", TypeOfDelete::f12},
    {NetMsg_Main::f13, Part::challenger, 10.1, "DeleteOneCart", "effect:6", TypeOfDelete::f13},
    {NetMsg_Main::f13safir, Part::challenger, 10.1, "DeleteOneCart", "effect:6", TypeOfDelete::f13},
    {NetMsg_Main::f12safir, Part::assign, 10.1, "DeleteOneCart", "effect:7", TypeOfDelete::f12},
    // strako.
    {NetMsg_Main::strako2, Part::assign, 4.6, "DeleteOneCart", "say:beforeStrako",
     TypeOfDelete::strako2},
    {NetMsg_Main::strako2, Part::other, 4.6, "Wait", "effect:3", TypeOfDelete::none},
};

TEST(ReactionsTest, EachCodeByThePartOfTheLocalPlayer) {
    for (const Case& c : kCases) {
        // Names the code and the part in a failure, since all rows share the same checks.
        SCOPED_TRACE(std::to_string(protocol::code(c.code)) + " " + partName(c.part));
        // Each row gets its own match, so an owed loss, an open panel or a running delay cannot
        // reach the next one.
        MatchFixture f;
        f.Deal(FiveSeatDeal());
        f.Start();
        // The deal and the start make calls of their own; cleared here, they cannot satisfy the
        // search for the expected sound.
        f.board.calls.clear();
        f.sounder.calls.clear();
        const Parties parties = PartiesFor(c.part);
        f.Game(c.code, ActionState(parties));
        // The added 0.05 is one default frame, so rows with `after` 0 still run a frame.
        f.runFor(c.after + 0.05);
        EXPECT_EQ(f.board.panel, c.panel);
        const std::string sound = WithIds(c.sound, parties);
        // The sound may stand anywhere among the calls, because a reaction can make several and
        // others may follow it.
        EXPECT_NE(std::find(f.sounder.calls.begin(), f.sounder.calls.end(), sound),
                  f.sounder.calls.end())
            << sound;
        EXPECT_EQ(f.game().Operation(), c.owed);
        // A verdict on the board its claim opened leaves that board as it was.
        const bool keptBoard = c.code == NetMsg_Main::c7 || c.code == NetMsg_Main::c7_5 ||
                               c.code == NetMsg_Main::b6 || c.code == NetMsg_Main::b7;
        // These four verdicts are sent here without the claim that would have opened the board, so
        // nothing is expected of the popup for them.
        if (!keptBoard) {
            EXPECT_TRUE(f.game().popups().shows(match::PopupType::decisionBoard));
        }
    }
}

// The local player is a bystander throughout. Each case takes one card from another seat, then
// checks the calls made at once and the redraw that follows.
TEST(ReactionsTest, ACardLossDisplayShowsTheLostRoleAndRedrawsFiveSecondsLater) {
    struct Loss {
        NetMsg_Main code;
        Part loser;
        // When true, "clean" must be the very first call on the board; when false, it must not be.
        bool cleansFirst;  // the dispatcher hides the board's panels first
        // True when the message puts up the Wait panel; the test looks for it anywhere among the
        // calls.
        bool waitFirst;
    };
    const std::vector<Loss> cases = {
        {NetMsg_Main::c8_1, Part::challenger, true, false},
        {NetMsg_Main::b8_1, Part::acting, true, true},
        {NetMsg_Main::a2_accept, Part::assign, false, true},
        {NetMsg_Main::f13_5, Part::challenger, true, false},
    };
    for (const Loss& c : cases) {
        SCOPED_TRACE(protocol::code(c.code));
        MatchFixture f;
        f.Deal(FiveSeatDeal());
        f.Start();
        const Parties p = PartiesFor(Part::other);
        // Sets the hands before the loss. Against this state the next message shows the loser
        // going from two masked cards to one.
        f.Game(NetMsg_Main::newGameState, ActionState(p));
        f.board.calls.clear();
        f.sounder.calls.clear();
        // The loser's second card turned face up: a farmande (id 7).
        const std::string loser = c.loser == Part::acting   ? p.acting
                                  : c.loser == Part::assign ? p.assign
                                                            : p.challenger;
        std::vector<std::string> seats;
        // Only the loser's hand shrinks. It stays masked, so the lost card can be told only from
        // the face-up list, here "7".
        for (const auto& id : kIds)
            seats.push_back(Seat(id, 5, id == kMe ? "4,10" : id == loser ? "-1" : "-1,-1"));
        f.Game(c.code, State(seats, p.turn, 100, p.assign, p.challenger, p.acting, "7"));
        const auto& calls = f.board.calls;
        // Card 7 has role code 3, hence the ending ":3". No time has run since the message, so the
        // call was made during the dispatch.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "lost:" + loser + ":3"), calls.end());
        // The test for emptiness comes first so that calls[0] is never read from an empty list.
        EXPECT_EQ(!calls.empty() && calls[0] == "clean", c.cleansFirst);
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "panel:Wait") != calls.end(), c.waitFirst);
        EXPECT_EQ(f.sounder.calls.back(), "loss:" + loser + ":0");
        // Taken before the clock runs: the check after 5.1 seconds needs a number to compare with,
        // since only a higher revision shows that the table was drawn again.
        const auto revision = f.game().Table().revision;
        f.runFor(5.1);
        EXPECT_GT(f.game().Table().revision, revision);
        // The one revealed card is the single entry of the face-up list.
        EXPECT_EQ(f.game().Table().revealed.size(), 1u);
    }
}

// The loser goes from two cards to none in one message, so both ids are shown in a single call
// instead of one role.
TEST(ReactionsTest, AWholeHandLostAtOnceShowsBothCards) {
    MatchFixture f;
    f.Deal(FiveSeatDeal());
    f.Start();
    const Parties p = PartiesFor(Part::other);
    f.Game(NetMsg_Main::newGameState, ActionState(p));
    std::vector<std::string> seats;
    for (const auto& id : kIds)
        seats.push_back(Seat(id, 5,
                             id == kMe        ? "4,10"
                             : id == p.assign ? ""
                                              : "-1,-1",
                             id == p.assign ? 1 : 0));
    // `p.assign` fills both the assign and the challenger field, so one player holds both parts.
    // The cards "1,13" are given as face-up cards and again as the lost hand.
    f.Game(NetMsg_Main::a6_1, State(seats, 0, 1, p.assign, p.assign, p.acting, "1,13", "1,13"));
    // The calls are read after 10.4 seconds, which leaves room for the delays of the verdict and
    // of the display.
    f.runFor(10.4);
    const auto& calls = f.board.calls;
    // The board receives the card ids 1 and 13 as they are, not role codes as in the single loss.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "lostBoth:" + p.assign + ":1:13"), calls.end());
    // The index is 2 here, where the loss of one card gave 0.
    EXPECT_EQ(f.sounder.calls.back(), "loss:" + p.assign + ":2");
    // The local player is a bystander and owes no card.
    EXPECT_EQ(f.game().Operation(), TypeOfDelete::none);
}

}  // namespace
}  // namespace match_testing
