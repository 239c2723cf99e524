// Every decision the match screen sends, built by the client and handed to the
// in-process server's rules as the dispatcher would: the server must take it (its
// answer, or the decision it opens, follows).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/client/match/match_fixture.h"
#include "tests/support/match_driver.h"

namespace match_testing {
namespace {

using match::DecisionButton;
using protocol::NetMsg_Main;

/// The client's end of a match that the server's rules run.
class ClientOnServer {
  public:
    /// `localId`: whose screen the first draw makes (the seat that `me` stands for).
    explicit ClientOnServer(const std::string& localId = kMe) : client(localId) {
        // The match on the server and the deal on the client are set up separately. What ties them
        // together is the shared player ids and the room id copied below.
        room = driver.startMatch(kIds);
        client.Deal(FiveSeatDeal());
        client.Start();
        // The fixture deals under its own room id, so the server's id replaces it before any
        // decision is built. Needs the room that startMatch returned.
        client.client.connection->roomId = room->id;
    }

    /// The client speaks for `sender`, having just received the last game message the
    /// server sent that player (so the decision it answers is open on its screen).
    void as(const std::string& sender) {
        // One client object plays every sender by changing the connection's id. The seat it was
        // first drawn for stays the one given to the constructor.
        client.client.connection->id = sender;
        // Indexing creates an empty list for a player the server has not written to yet, which
        // leads to the first-turn branch below.
        const auto& got = driver.outbox.sent[sender];
        // Searches from the newest message back and passes over codes below 100. A chat message
        // with code 38, for example, would not be taken for the open decision.
        const auto last =
            std::find_if(got.rbegin(), got.rend(),
                         [](const protocol::Net_Message& m) { return m.oprator >= 100; });
        if (last != got.rend())
            client.Game(static_cast<NetMsg_Main>(last->oprator), last->data.value_or(""));
        else  // the first turn: the deal opened it
            client.Game(NetMsg_Main::newGameState, client.client.connection->GameInit);
        // Replaying a message can make the client send by itself, as a state with ten coins does
        // with the forced strako. Clearing here leaves only the decision itself for deliver to
        // count.
        client.clearSent();
    }

    /// Hands what the client sent since `as` to the rules; the codes the server sent
    /// anyone in answer.
    std::vector<int> deliver(const std::string& sender) {
        const auto sent = client.sent();
        // A non-fatal check, because gtest's fatal assertions cannot be used in a function that
        // returns a value. With nothing sent, the loop below makes no request and the answers stay
        // empty.
        EXPECT_EQ(sent.size(), 1u) << "one request per decision";
        // Remembers how many messages each player had before the request. A player first written
        // to during the request is missing here, and the later lookup then starts at 0.
        std::map<std::string, std::size_t> before;
        for (const auto& [id, messages] : driver.outbox.sent)
            before[id] = messages.size();
        const std::size_t openBefore = driver.openActions(*room).size();
        for (const auto& m : sent)
            driver.request(m.oprator, m.data.value_or(""), sender);
        std::vector<int> answers;
        // Collects only what was appended: a player with 4 messages before and 6 after contributes
        // those at indexes 4 and 5. One code can appear several times, once per recipient.
        for (const auto& [id, messages] : driver.outbox.sent)
            for (std::size_t i = before[id]; i < messages.size(); ++i)
                answers.push_back(messages[i].oprator);
        // Only a net rise in open actions counts, and only when no message went out, so the 0
        // never mixes with real codes.
        if (answers.empty() && driver.openActions(*room).size() > openBefore)
            answers.push_back(0);  // a decision opened without a message
        return answers;
    }

    /// `sender` presses `button` (or picks as `pick` does); the server's answers.
    std::vector<int> press(const std::string& sender,
                           const std::function<void(match::GameManager&)>& pick) {
        // The order matters: as opens the decision and empties the sent list, the pick fills it,
        // and deliver reads it.
        as(sender);
        pick(client.game());
        return deliver(sender);
    }

    // Members are destroyed in reverse order, so the client and the room handle go before the
    // driver that started the match.
    testing_support::MatchDriver driver;
    server::RoomPtr room;
    MatchFixture client;
};

// The button is captured by value, so the returned function can sit in a case table and run later
// on the game of a freshly built match.
std::function<void(match::GameManager&)> Button(DecisionButton button) {
    return [button](match::GameManager& game) { game.Press(button); };
}

// Two steps: the opener brings up the target choice, and picking the user is what sends the
// request. The target is copied so that the function does not depend on the caller's string.
std::function<void(match::GameManager&)> Target(DecisionButton opener, const std::string& target) {
    return [opener, target](match::GameManager& game) {
        game.Press(opener);
        game.SelectUserWithOPAndDoThisWork(target);
    };
}

// One match between the two lists is enough, and further codes among the answers are ignored. An
// empty list of expected codes gives false.
bool Holds(const std::vector<int>& answers, const std::vector<NetMsg_Main>& any) {
    return std::any_of(any.begin(), any.end(), [&](NetMsg_Main code) {
        return std::find(answers.begin(), answers.end(), protocol::code(code)) != answers.end();
    });
}

// Seat 0 has the first turn. Index 2 is skipped because the fixture's deal gives that seat to the
// local player.
const std::string& turn = kIds[0];
const std::string& other = kIds[1];
const std::string& third = kIds[3];

TEST(ServerAcceptsTest, TheTurnPlayersActions) {
    struct Case {
        const char* name;
        int coins;
        std::function<void(match::GameManager&)> pick;
        NetMsg_Main answer;
    };
    // The coins are what each action needs: 3 for the killer and 7 for the strako, the same limits
    // at which the menu enables those buttons.
    const std::vector<Case> cases = {
        {"f1 coin1", 2, Button(DecisionButton::f1), NetMsg_Main::coin1},
        {"f2 coin2", 2, Button(DecisionButton::f2), NetMsg_Main::c2},
        {"f3 b1", 2, Button(DecisionButton::f3), NetMsg_Main::b2},
        {"f7 s1", 2, Button(DecisionButton::f7), NetMsg_Main::s2},
        {"killer a1", 3, Target(DecisionButton::f5, other), NetMsg_Main::a2},
        {"farmande f1", 2, Target(DecisionButton::f4, other), NetMsg_Main::f2},
        {"strako", 7, Target(DecisionButton::f6, other), NetMsg_Main::strako2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientOnServer s;
        // Changes the server's record only. The messages already sent, which the client replays,
        // keep the coins they were packed with.
        s.room->inRoomUserDatas[0].coin = c.coins;
        const auto answers = s.press(turn, c.pick);
        EXPECT_TRUE(Holds(answers, {c.answer}));
    }
}

// The request is sent directly, since the replayed state still carries the coins from before the
// change and would not make the menu force it. Any answer passes, including the 0 that deliver
// reports for a decision opened without a message.
TEST(ServerAcceptsTest, TheForcedStrakoOpensTheServersChoice) {
    ClientOnServer s;
    s.room->inRoomUserDatas[0].coin = 10;
    // What the menu sends when the turn opens with ten coins.
    s.as(turn);
    s.client.client.connection->dataSenderToServer.StartForceStrakoToServer();
    const auto answers = s.deliver(turn);
    EXPECT_FALSE(answers.empty());
}

TEST(ServerAcceptsTest, TheAnswersToAnOpenDecision) {
    // A case first runs open to bring a new match to the decision, then lets sender press button.
    // Any one of the listed answers passes, so a challenge can name both of its results.
    struct Case {
        const char* name;
        std::function<void(ClientOnServer&)> open;  // the turn player's action
        std::string sender;
        DecisionButton button;
        std::vector<NetMsg_Main> answers;
    };
    // Returns a function that sets the coins and plays the turn player's action. The default of 3
    // is enough for the killer.
    auto turnDoes = [](std::function<void(match::GameManager&)> pick, int coins = 3) {
        return [pick, coins](ClientOnServer& s) {
            s.room->inRoomUserDatas[0].coin = coins;
            s.press(turn, pick);
        };
    };
    // Adds one more press to an opening. For the c6 case the turn player presses f2, other blocks
    // with c2NotAllow, and only then does third challenge.
    auto then = [](std::function<void(ClientOnServer&)> first, std::string who,
                   DecisionButton button) {
        return [first, who, button](ClientOnServer& s) {
            first(s);
            s.press(who, Button(button));
        };
    };
    // These are recipes, not played matches: each case that uses one runs it again on its own
    // server.
    const auto coin2 = turnDoes(Button(DecisionButton::f2));
    const auto killer = turnDoes(Target(DecisionButton::f5, other));
    const auto demand = turnDoes(Target(DecisionButton::f4, other));
    const std::vector<Case> cases = {
        {"c4 block", coin2, other, DecisionButton::c2NotAllow, {NetMsg_Main::c5}},
        {"c6 challenge the block",
         then(coin2, other, DecisionButton::c2NotAllow),
         third,
         DecisionButton::c5Challenge,
         {NetMsg_Main::c7, NetMsg_Main::c7_5}},
        {"b4 challenge",
         turnDoes(Button(DecisionButton::f3)),
         other,
         DecisionButton::b2Yes,
         {NetMsg_Main::b6, NetMsg_Main::b7}},
        {"a2_ok accept", killer, other, DecisionButton::a2_OK, {NetMsg_Main::a2_ok}},
        {"a3 challenge",
         killer,
         third,
         DecisionButton::a2_Show,
         {NetMsg_Main::a5, NetMsg_Main::a6_2}},
        {"a7 shahdokht", killer, other, DecisionButton::a2_Shahdokht, {NetMsg_Main::a8}},
        {"a9 accept the block",
         then(killer, other, DecisionButton::a2_Shahdokht),
         turn,
         DecisionButton::a9Button,
         {NetMsg_Main::a9}},
        {"a10 challenge the block",
         then(killer, other, DecisionButton::a2_Shahdokht),
         turn,
         DecisionButton::a10Button,
         {NetMsg_Main::a11, NetMsg_Main::a12}},
        {"s4 challenge",
         turnDoes(Button(DecisionButton::f7)),
         other,
         DecisionButton::s2Yes,
         {NetMsg_Main::s6, NetMsg_Main::s7}},
        {"f3A pay", demand, other, DecisionButton::fAcceptBaj, {NetMsg_Main::f2f}},
        {"f3 farmande block", demand, other, DecisionButton::f4HaveFarmande, {NetMsg_Main::f4}},
        {"f9 safir block", demand, other, DecisionButton::f4HaveSafir, {NetMsg_Main::f9}},
        {"f11 challenge",
         demand,
         third,
         DecisionButton::f4Show,
         {NetMsg_Main::f7, NetMsg_Main::f8}},
        {"f5 accept the block",
         then(demand, other, DecisionButton::f4HaveFarmande),
         turn,
         DecisionButton::fAcceptChallenge,
         {NetMsg_Main::f_acceptUserTurnerCrossGame}},
        {"f6 challenge the farmande block",
         then(demand, other, DecisionButton::f4HaveFarmande),
         turn,
         DecisionButton::f4HaveFarmandeNoShowCart,
         {NetMsg_Main::f12, NetMsg_Main::f13}},
        {"f10 challenge the safir block",
         then(demand, other, DecisionButton::f4HaveSafir),
         turn,
         DecisionButton::f4HaveSafirNoShowCart,
         {NetMsg_Main::f12safir, NetMsg_Main::f13safir}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientOnServer s;
        c.open(s);
        const auto answers = s.press(c.sender, Button(c.button));
        EXPECT_TRUE(Holds(answers, c.answers));
        // The same decision pressed again sends nothing.
        s.client.clearSent();
        // Pressed without calling as, because a replayed message would open the decision again.
        s.client.game().Press(c.button);
        EXPECT_TRUE(s.client.sent().empty());
    }
}

}  // namespace
}  // namespace match_testing

namespace match_testing {
namespace {

// The client is drawn from the turn player's seat here, since the picker works with the hand of
// that player's own record.
TEST(ServerAcceptsTest, TheExchangePickersChoiceEndsTheExchange) {
    ClientOnServer s(turn);
    s.press(turn, Button(DecisionButton::f7));
    s.driver.tick(5);  // nobody challenges: the exchange starts
    // Fatal, because without this message as would replay an older one and no picker would open.
    ASSERT_FALSE(s.driver.outbox.of(turn, protocol::code(NetMsg_Main::s3)).empty());
    s.as(turn);  // 602: the picker with the own cards and the offered ones
    match::GameManager& game = s.client.game();
    const match::SeatRecord* own = game.State().Record(turn);
    ASSERT_NE(own, nullptr);
    // Both hand entries are read by index below, so the size has to be certain first.
    ASSERT_EQ(own->hand.size(), 2u);
    // A hand of two cards means two must be kept, which makes the single selection below one too
    // few.
    EXPECT_EQ(game.exchange().userMustSlecetCart, 2);
    game.exchange().cartSelected = {std::stoi(own->hand[0])};
    game.ChangeBtnCart();  // one card short: nothing goes out
    EXPECT_TRUE(s.client.sent().empty());
    game.exchange().cartSelected = {std::stoi(own->hand[0]), std::stoi(own->hand[1])};
    game.ChangeBtnCart();
    // Uses deliver alone, as a press would replay the message and drop the choice just sent. Its
    // check for exactly one request also shows that the short attempt added nothing.
    EXPECT_TRUE(Holds(s.deliver(turn), {NetMsg_Main::s3End}));
}

}  // namespace
}  // namespace match_testing
