// Reading the packed game state: what a good text fills, that a text which does not
// read whole changes nothing, and the lookups the reactions use.
#include "client/match/game_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace match {
namespace {

// Seat records as the server writes them for the viewer 10000003: its own hand in
// clear, the other hands masked.
const std::string kSeat1 = "10000001;Ali;2;-1,-1;0;3;1;0;0;True";
// Seat fields run id, name, coins, hand, status, avatar, card back, card face, field8, connected.
// The small numbers differ here (5, 0, 4, 2, 1, 12), so a reader that swaps two of them fails the
// first test.
const std::string kSeat2 = "10000002;Sara;5;-1;0;4;2;1;12;False";
const std::string kSeat3 = "10000003;Me;2;4,10;0;1;0;2;7;True";
// Twelve fields, counted from 0 as `replaceField` below does: room, seats, deck, face-up cards,
// bank, turn, status, assign, challenger, last turner, lost hand, expiry. The turn is 2, the
// highest index that three seats allow.
const std::string kState = "room7|" + kSeat1 + "$" + kSeat2 + "$" + kSeat3 +
                           "|-1,-1,-1|6,0,7|30|2|100|0|0|10000001|0|1700000015";

TEST(GameStateTest, AGoodTextFillsEveryField) {
    GameState state;
    ASSERT_TRUE(UnPackGameState(kState, state));
    EXPECT_EQ(state.roomID, "room7");
    EXPECT_EQ(state.backCart, "-1,-1,-1");
    EXPECT_EQ(state.frontCart, "6,0,7");
    EXPECT_EQ(state.coins, 30);
    EXPECT_EQ(state.userTurn, 2);
    EXPECT_EQ(state.hStatus, 100);
    EXPECT_EQ(state.hUserLastTurnerId, "10000001");
    EXPECT_EQ(state.deleteCarts, "0");
    EXPECT_EQ(state.expiretTime, "1700000015");
    // ASSERT rather than EXPECT, because the lines below index the records and must not run on a
    // shorter list.
    ASSERT_EQ(state.records.size(), 3u);
    const SeatRecord& sara = state.records[1];
    EXPECT_EQ(sara.userName, "Sara");
    EXPECT_EQ(sara.coins, 5);
    // A masked card stays in the hand as "-1", so the hand's size still tells how many cards the
    // seat holds.
    EXPECT_EQ(sara.hand, std::vector<std::string>{"-1"});
    EXPECT_EQ(sara.avatar, 4);
    EXPECT_EQ(sara.cardBack, 2);
    EXPECT_EQ(sara.cardFace, 1);
    EXPECT_EQ(sara.field8, 12);
    EXPECT_FALSE(sara.connected);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(state.records[2].hand, (std::vector<std::string>{"4", "10"}));
}

TEST(GameStateTest, TheDealTextHasNineFieldSeatsAndFixedTail) {
    GameState state;
    ASSERT_TRUE(
        UnPackGameState("r1|10000001;A;2;3,4;0;0;0;0;3$10000002;B;2;-1,-1;0;0;0;0;5"
                        "|-1||30|0|100|0|0|0|0|0",
                        state));
    EXPECT_EQ(state.records[0].field8, 3);  // the environment
    // A nine-field seat has no connected word, and it reads as connected.
    EXPECT_TRUE(state.records[0].connected);
    EXPECT_EQ(state.expiretTime, "0");
}

// The shortest accepted text has ten fields, ending with the last turner. An eleventh sets the
// lost hand and a twelfth the expiry; one that is absent leaves the value of the earlier read.
TEST(GameStateTest, AbsentLostHandAndExpiryKeepTheirValues) {
    GameState state;
    ASSERT_TRUE(UnPackGameState(kState, state));
    // Set by hand to a value that `kState` does not hold, so a kept value can be told from one
    // reset to "0".
    state.deleteCarts = "3,9";
    const std::string withoutTail = "room7|" + kSeat1 + "|||30|0|1|0|0|10000001";
    ASSERT_TRUE(UnPackGameState(withoutTail, state));
    EXPECT_EQ(state.deleteCarts, "3,9");
    EXPECT_EQ(state.expiretTime, "1700000015");
    // Seats are replaced, not appended: three records become one.
    EXPECT_EQ(state.records.size(), 1u);
    ASSERT_TRUE(UnPackGameState(withoutTail + "|5,6", state));
    EXPECT_EQ(state.deleteCarts, "5,6");
    EXPECT_EQ(state.expiretTime, "1700000015");
}

// Each text breaks one field of kState; none may change the state.
TEST(GameStateTest, ATextThatDoesNotReadWholeChangesNothing) {
    auto replaceField = [](std::size_t index, const std::string& value) {
        std::vector<std::string> parts;
        std::string part;
        // The added bar makes the loop flush the last field too. Without it `parts` would end at
        // index 10, and replacing the expiry at index 11 would write past the end.
        for (char c : kState + "|") {
            if (c == '|') {
                parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        parts[index] = value;
        std::string out;
        for (std::size_t i = 0; i < parts.size(); ++i)
            out += (i ? "|" : "") + parts[i];
        return out;
    };
    // Several values sit just past a limit: nine fields where ten are the least, turn 3 with
    // records 0 to 2, card 15, and a status of 99999999999, which is above the int maximum of
    // 2147483647.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one character", "x"},
        {"nine fields", "room7|" + kSeat1 + "|||30|0|1|0|0"},
        {"bank not a number", replaceField(4, "3o")},
        {"bank negative", replaceField(4, "-1")},
        {"turn past the records", replaceField(5, "3")},
        {"turn negative", replaceField(5, "-1")},
        {"status blank", replaceField(6, "")},
        {"status beyond int", replaceField(6, "99999999999")},
        {"deck with a word", replaceField(2, "1,x")},
        {"face-up card 15", replaceField(3, "15")},
        {"lost hand not cards", replaceField(10, "a,b")},
        {"expiry not a number", replaceField(11, "soon")},
        {"expiry negative", replaceField(11, "-5")},
        {"seat coins not a number", replaceField(1, "10000001;A;x;1;0;0;0;0;0;True")},
        {"seat status 3", replaceField(1, "10000001;A;2;1;3;0;0;0;0;True")},
        {"seat short", replaceField(1, "10000001;A;2;1;0;0;0;0")},
        {"seat card 20", replaceField(1, "10000001;A;2;1,20;0;0;0;0;0;True")},
        {"seat connected word", replaceField(1, "10000001;A;2;1;0;0;0;0;0;yes")},
        {"seat without id", replaceField(1, ";A;2;1;0;0;0;0;0;True")},
        {"seat avatar negative", replaceField(1, "10000001;A;2;1;0;-2;0;0;0;True")},
        {"empty seat list", replaceField(1, "")},
    };
    for (const auto& [name, text] : cases) {
        GameState state;
        // Each case starts from a freshly filled state, so one that did change something could not
        // affect the next.
        ASSERT_TRUE(UnPackGameState(kState, state));
        const GameState before = state;
        EXPECT_FALSE(UnPackGameState(text, state)) << name;
        EXPECT_EQ(state.usersInDetails, before.usersInDetails) << name;
        EXPECT_EQ(state.coins, before.coins) << name;
        EXPECT_EQ(state.userTurn, before.userTurn) << name;
        EXPECT_EQ(state.expiretTime, before.expiretTime) << name;
        EXPECT_EQ(state.records.size(), before.records.size()) << name;
    }
}

TEST(GameStateTest, LookupsByUser) {
    GameState state;
    ASSERT_TRUE(UnPackGameState(kState, state));
    // The index is text and counts from one: records[1] gives "2". An id without a seat gives an
    // empty string.
    EXPECT_EQ(state.GetIndexOfUser("10000002"), "2");
    EXPECT_EQ(state.GetIndexOfUser("0"), "");
    // `userTurn` counts from zero, so turn 2 is the third record.
    EXPECT_EQ(state.GetUserTurnId(), "10000003");
    // Masked cards count as cards: "-1,-1" is two.
    EXPECT_EQ(state.HowManyThisUserIDHaveCart("10000001"), 2);
    EXPECT_EQ(state.HowManyThisUserIDHaveCart("10000002"), 1);
    EXPECT_EQ(state.HowManyThisUserIDHaveCart("nobody"), 0);
    EXPECT_EQ(state.GetCountBackCart(), "3");
    EXPECT_FALSE(state.userIsDieWithUserID("10000002"));
    // An id that has no seat counts as out of the game.
    EXPECT_TRUE(state.userIsDieWithUserID("0"));
    EXPECT_EQ(state.PlayersInPlay(), 3);
    EXPECT_EQ(state.LastFaceUpCard(), "7");
}

// One loss: the hand before it, the hand text after it, the face-up cards, and the role code
// expected for the lost card.
struct LostCardCase {
    const char* name;
    std::vector<std::string> oldHand;
    std::string newHand;
    std::string faceUp;
    std::string role;
};

// With a hand in clear, the lost card is the one missing from the new hand: 4,10 becoming 10 loses
// card 4, role "2". A masked hand cannot be compared that way, so the last face-up card decides:
// "1,7" gives card 7, role "3".
TEST(GameStateTest, TheLostCardIsReadFromTheHandOrTheLastFaceUpCard) {
    const std::vector<LostCardCase> cases = {
        {"own 4,10 keeps 10", {"4", "10"}, "10", "4", "2"},
        {"own 4,10 keeps 4", {"4", "10"}, "4", "10", "4"},
        {"own last card 13", {"13"}, "", "13", "5"},
        {"masked hand: the card turned up last", {"-1", "-1"}, "-1", "1,7", "3"},
        {"masked last card", {"-1"}, "", "9", "4"},
    };
    for (const auto& c : cases) {
        GameState state;
        // An empty new hand is written with status 1, a hand that still holds a card with status
        // 0.
        const std::string text = "r|10000009;P;2;" + c.newHand + ";" +
                                 (c.newHand.empty() ? "1" : "0") + ";0;0;0;0;True||" + c.faceUp +
                                 "|30|0|1|0|0|0|0|0";
        ASSERT_TRUE(UnPackGameState(text, state)) << c.name;
        // The old hand is passed in because the state already holds the new one.
        EXPECT_EQ(WhatsCartDeleted(state, "10000009", c.oldHand), c.role) << c.name;
    }
}

// The card ids tested here agree with id / 3 + 1 in whole numbers: 8 gives 3 and 9 gives 4. Text
// that is no card id, "x" or "15", comes back unchanged.
TEST(GameStateTest, RoleCodes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "1"}, {"2", "1"},  {"3", "2"}, {"8", "3"},
        {"9", "4"}, {"14", "5"}, {"x", "x"}, {"15", "15"},
    };
    for (const auto& [id, role] : cases)
        EXPECT_EQ(RoleCodeOfCard(id), role) << id;
}

}  // namespace
}  // namespace match
