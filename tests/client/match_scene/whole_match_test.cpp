// A whole match: the player client logs in, asks for a room, and plays against the
// server's bots to the end, deciding only by tapping its own widgets. At every frame
// its table must agree with the server's room, and no message may show it another
// seat's hidden card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "client/match/game_state.h"
#include "protocol/hidden_card.h"
#include "protocol/message_codes.h"
#include "tests/client/match_scene/client_on_server.h"

namespace match_scene_testing {
namespace {

using protocol::NetMsg_Main;

/// A player who taps what a hurried player would: the strongest action the coins
/// allow, the first target in play, the first card asked for, and a challenge of
/// every three-coin claim.
class TappingPlayer {
  public:
    explicit TappingPlayer(ClientOnServer& s) : s_(s) {}

    /// One look at the screen; at most one tap per half second.
    void act(double now) {
        if (now < nextLook_ || s_.game() == nullptr)
            return;
        if (tapSomething())
            nextLook_ = now + 0.5;
    }
    std::map<std::string, int> taps;

  private:
    bool tapSomething() {
        const match::GameManager& game = *s_.game();
        if (s_.shown("pupUpsTypes10")) {
            const match::SeatRecord* own = game.State().Record(game.LocalUserId());
            const int coins = own != nullptr ? own->coins : 0;
            return tap(coins >= 7 ? "Btn6" : coins >= 3 ? "Btn3" : "Btn2");
        }
        if (s_.shown("TargetSelector")) {
            for (const match::SeatRecord& r : game.State().records) {
                if (r.userId != game.LocalUserId() && r.inPlay())
                    return tap("User" + r.userId);
            }
        }
        if (s_.shown("LossPicker")) {
            for (const std::string& card : game.State().cartInHandUser(game.LocalUserId()))
                return tap("Cart" + card);
        }
        for (const char* answer : {"b2Yes", "a2_OK"}) {
            if (s_.shown(answer))
                return tap(answer);
        }
        return false;
    }
    bool tap(const std::string& name) {
        if (!s_.tap(name))
            return false;
        ++taps[name.rfind("Cart", 0) == 0 ? std::string("Cart") : name];
        return true;
    }

    ClientOnServer& s_;
    double nextLook_ = 0;
};

/// Every packed state in `messages` from `from` on: the hands of the other seats hold
/// markers only.
std::vector<std::string> HiddenCardsShown(const std::vector<protocol::Net_Message>& messages,
                                          std::size_t from, const std::string& localId,
                                          int& statesRead) {
    std::vector<std::string> faults;
    for (std::size_t i = from; i < messages.size(); ++i) {
        const protocol::Net_Message& m = messages[i];
        if (m.oprator != protocol::code(NetMsg_Main::gameInitFromServer) && m.oprator < 100)
            continue;
        match::GameState state;
        if (!match::UnPackGameState(m.data.value_or(""), state))
            continue;
        ++statesRead;
        for (const match::SeatRecord& r : state.records) {
            if (r.userId == localId)
                continue;
            for (const std::string& card : r.hand) {
                if (card != protocol::kHiddenCardId)
                    faults.push_back("code " + std::to_string(m.oprator) + " shows " + r.userId +
                                     "'s card " + card);
            }
        }
    }
    return faults;
}

bool Received(const ClientOnServer& s, NetMsg_Main code) {
    return std::any_of(s.received.begin(), s.received.end(), [&](const protocol::Net_Message& m) {
        return m.oprator == protocol::code(code);
    });
}

TEST(WholeMatch, TheClientPlaysAgainstBotsToTheEndAndItsTableAgreesWithTheServer) {
    ClientOnServer s;
    ASSERT_TRUE(s.runUntil([&] { return s.loggedIn(); }, 30)) << "the stored login failed";
    s.startMatchmaking();
    ASSERT_TRUE(
        s.runUntil([&] { return s.game() != nullptr && s.game()->initScreenGameEnd(); }, 90))
        << "no match started";
    const server::RoomPtr room = s.room();
    ASSERT_NE(room, nullptr);
    const std::string me = s.accountId;

    TappingPlayer player(s);
    // The server's room after each frame, each change once; the client's redraws
    // must show these states, in this order.
    std::vector<TableSummary> history{SummaryOfRoom(*room, me)};
    double serverChangedAt = s.client->frameClock.now();
    std::size_t matched = 0;
    std::uint64_t drawn = 0;
    std::size_t messagesRead = 0;
    int statesRead = 0, redrawsChecked = 0, settledChecks = 0;
    std::vector<std::string> faults;
    const auto ended = [&] {
        return Received(s, NetMsg_Main::WinnerGame) || Received(s, NetMsg_Main::winGame);
    };

    for (double end = s.client->frameClock.now() + 3600;
         s.client->frameClock.now() < end && !ended();) {
        s.step();
        const double now = s.client->frameClock.now();
        player.act(now);

        for (auto& fault : HiddenCardsShown(s.received, messagesRead, me, statesRead))
            faults.push_back(fault);
        messagesRead = s.received.size();

        const TableSummary server = SummaryOfRoom(*room, me);
        if (!(server == history.back())) {
            history.push_back(server);
            serverChangedAt = now;
        }
        const match::GameManager* game = s.game();
        if (game == nullptr)
            continue;
        const auto table = SummaryOfTable(*game, *room);
        if (!table) {
            faults.push_back("a seat of the room has no place on the table");
            break;
        }
        if (game->Table().revision != drawn) {
            drawn = game->Table().revision;
            ++redrawsChecked;
            const auto at =
                std::find(history.begin() + static_cast<long>(matched), history.end(), *table);
            if (at == history.end())
                faults.push_back("a redraw shows no state the server held since the last one: " +
                                 table->text() + "\n  server: " + server.text());
            else
                matched = static_cast<std::size_t>(at - history.begin());
        }
        // A state that stood long enough for every reaction's waits to pass is shown:
        // on the table, or on the board's seats while the board covers the table.
        if (now - serverChangedAt > 10 && now - serverChangedAt < 10 + 0.06) {
            ++settledChecks;
            const bool boardShown = game->popups().shows(match::PopupType::decisionBoard);
            const TableSummary shown =
                boardShown ? SummaryOfState(game->State(), *room, me) : *table;
            if (!(shown == server))
                faults.push_back(std::string(boardShown ? "the board" : "the table") + " shows " +
                                 shown.text() + "\n  the server holds " + server.text());
        }
        if (faults.size() > 5)
            break;
    }
    for (const auto& fault : faults)
        ADD_FAILURE() << fault;
    ASSERT_TRUE(ended()) << "the match did not end";

    // The end is shown: the winner pop-up, which on a loser's screen names the winner.
    s.runUntil([] { return false; }, 3);
    const match::GameManager* game = s.game();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(s.shown("pupUps2")) << "the end is not shown";
    if (Received(s, NetMsg_Main::WinnerGame)) {
        const auto named = std::find_if(s.received.rbegin(), s.received.rend(), [](const auto& m) {
            return m.oprator == protocol::code(NetMsg_Main::WinnerGame);
        });
        const std::string winner = named->data.value_or("");
        EXPECT_TRUE(game->lose());
        EXPECT_TRUE(game->Table().seat(match::SeatLetter::Me).out);
        EXPECT_EQ(game->popups().userWinnerName, game->State().Record(winner)->userName);
    }
    // The owed cards were picked on the screen, where a tap reaches the picker.
    EXPECT_GT(player.taps["Cart"], 0);
    // What was checked: the deal and every state, redraws, and states that stood.
    EXPECT_GT(statesRead, 10);
    EXPECT_GT(redrawsChecked, 10);
    EXPECT_GT(settledChecks, 0);
    EXPECT_GT(player.taps["Btn2"] + player.taps["Btn3"] + player.taps["Btn6"], 0)
        << "the player never acted on a turn";
}

}  // namespace
}  // namespace match_scene_testing
