/*
 * Drives a GameManager with packed texts like the server's and records what it asks of the board.
 * The recording board registers as the instance of both MatchBoard and MatchLists, and turns each
 * call into a line of text kept in order of arrival. FiveSeatDeal writes the opening text, Seat
 * and State the later ones. A test calls Deal, then Start, then Game, since the manager exists
 * only once the deal has opened the match scene.
 */
#include "tests/client/match/match_fixture.h"

#include <gtest/gtest.h>

#include "engine/scene.h"

namespace match_testing {

namespace {

// The names equal the enumerators, because tests compare panels as text. The switch has no
// default, so a compiler can warn when a new panel is left out; "?" is returned for a value that
// matches no case.
const char* panelName(match::TypeOfActionController panel) {
    using P = match::TypeOfActionController;
    switch (panel) {
        case P::none:
            return "none";
        case P::Wait:
            return "Wait";
        case P::DecisionOnYou:
            return "DecisionOnYou";
        case P::ChallangeOnAsk3Coin:
            return "ChallangeOnAsk3Coin";
        case P::DeleteOneCart:
            return "DeleteOneCart";
        case P::ChallangeOnAsk2Coin:
            return "ChallangeOnAsk2Coin";
        case P::ChallangeAssigner2Coin:
            return "ChallangeAssigner2Coin";
        case P::KillerCrossPlay:
            return "KillerCrossPlay";
        case P::KillerChallanger:
            return "KillerChallanger";
        case P::HaveShahdokhtChallenger:
            return "HaveShahdokhtChallenger";
        case P::HaveSafirChallenger:
            return "HaveSafirChallenger";
        case P::FarmandeCrossPlay:
            return "FarmandeCrossPlay";
        case P::FarmandeChallanger:
            return "FarmandeChallanger";
        case P::HaveSafirNoBaj:
            return "HaveSafirNoBaj";
        case P::HaveFarmandeNoBaj:
            return "HaveFarmandeNoBaj";
    }
    return "?";
}

std::string flag(bool b) {
    return b ? "1" : "0";
}

}  // namespace

// One object fills two slots; `this` converts to the matching base for each.
RecordingBoard::RecordingBoard() {
    engine::InstanceSlot<match::MatchBoard>::Register(this);
    engine::InstanceSlot<match::MatchLists>::Register(this);
}

// Both slots must be given up here, or they would keep pointing at a destroyed board when the next
// test builds its fixture.
RecordingBoard::~RecordingBoard() {
    engine::InstanceSlot<match::MatchBoard>::Unregister(this);
    engine::InstanceSlot<match::MatchLists>::Unregister(this);
}

// `panel` holds only the latest panel, while `calls` keeps the whole history.
void RecordingBoard::ManageActionController(match::TypeOfActionController p) {
    panel = panelName(p);
    calls.push_back(std::string("panel:") + panel);
}

void RecordingBoard::ResetAndReadyForViteA2(int type, bool crossplay) {
    calls.push_back("A2:" + std::to_string(type) + "," + flag(crossplay));
}

void RecordingBoard::ResetAndReadyForViteF(int type, bool crossplay, bool isFarmande) {
    calls.push_back("F:" + std::to_string(type) + "," + flag(crossplay) + "," + flag(isFarmande));
}

void RecordingBoard::ResetAndReadyForStrako(bool showAssigner) {
    calls.push_back("strako:" + flag(showAssigner));
}

void RecordingBoard::setCartDubleDelete(const std::string& userId,
                                        const std::vector<std::string>& ids) {
    std::string text = "lostBoth:" + userId;
    for (const auto& id : ids)
        text += ":" + id;
    calls.push_back(text);
}

// The name is "P" and the id's last digit, so the id must not be empty: `substr` would throw.
// Seat("10000001", 5, "-1,-1") gives "10000001;P1;5;-1,-1;0;1;0;0;0;True".
std::string Seat(const std::string& id, int coins, const std::string& hand, int status, int xp) {
    return id + ";P" + id.substr(id.size() - 1) + ";" + std::to_string(coins) + ";" + hand + ";" +
           std::to_string(status) + ";1;0;0;" + std::to_string(xp) + ";True";
}

// The values are not checked here. `turn` must stay below the number of seats, or the text is
// refused when it is read.
std::string State(const std::vector<std::string>& seats, int turn, int status,
                  const std::string& assign, const std::string& challenger,
                  const std::string& lastTurner, const std::string& faceUp,
                  const std::string& lostHand, const std::string& expiry) {
    std::string records;
    for (std::size_t i = 0; i < seats.size(); ++i)
        records += (i ? "$" : "") + seats[i];
    return "room1|" + records + "|-1,-1,-1|" + faceUp + "|30|" + std::to_string(turn) + "|" +
           std::to_string(status) + "|" + assign + "|" + challenger + "|" + lastTurner + "|" +
           lostHand + "|" + expiry;
}

// Seats have nine fields, without the connected word, and the ninth is the seat's index. `myCoins`
// applies to the local seat only; the others get 2.
std::string FiveSeatDeal(int myCoins, int turn) {
    std::string records;
    for (std::size_t i = 0; i < kIds.size(); ++i) {
        // The clear hand goes to `kMe`, even when the fixture was built with another `localId`.
        const bool mine = kIds[i] == kMe;
        const std::string hand = mine ? "4,10" : "-1,-1";
        records += (i ? "$" : "") + kIds[i] + ";P" + std::to_string(i + 1) + ";" +
                   std::to_string(mine ? myCoins : 2) + ";" + hand + ";0;1;0;0;" +
                   std::to_string(i);  // environment
    }
    return "room1|" + records + "|-1,-1,-1,-1,-1||30|" + std::to_string(turn) + "|100|0|0|0|0|0";
}

// The board and the sounder are members, so both are registered before this body runs, and thus
// before any match scene can open.
MatchFixture::MatchFixture(const std::string& localId, double frameStep) : client(frameStep) {
    client.engine->registerScene(client::kGameSceneName,
                                 [](engine::Scene& scene) { scene.add<match::GameManager>(); });
    client.connectAndClear();
    client.connection->id = localId;
    client.connection->roomId = "room1";
}

// Members are destroyed in reverse order, so the sounder and the board leave their slots before
// the client goes.
MatchFixture::~MatchFixture() = default;

void MatchFixture::Deal(const std::string& dealText) {
    client.dispatch(protocol::code(protocol::NetMsg_Main::gameInitFromServer), dealText);
    client.frames(3);
}

// The extra 0.1 is two default frames past the three seconds.
void MatchFixture::Start(const std::string& expiry) {
    client.dispatch(protocol::code(protocol::NetMsg_Main::forceStartGame), expiry);
    client.runFor(3.1);
}

// Runs no frame: what a test sees right after this call happened during the dispatch itself, and
// delayed effects need `runFor`.
void MatchFixture::Game(protocol::NetMsg_Main code, const std::string& data) {
    client.dispatch(protocol::code(code), data);
}

match::GameManager& MatchFixture::game() const {
    match::GameManager* game = match::GameManager::Instance();
    EXPECT_NE(game, nullptr);
    return *game;
}

}  // namespace match_testing
