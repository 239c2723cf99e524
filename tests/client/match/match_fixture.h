// A match scene in a client engine with fake clocks: the connection of the client
// fixture, the match controller, and a board, lists and narrator that record every
// call as a line of text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/match/game_manager.h"
#include "client/match/match_board.h"
#include "client/match/match_sounder.h"
#include "engine/single_instance.h"
#include "tests/client/support/client_test_support.h"

namespace match_testing {

/// Records the board's and the lists' calls: "panel:DeleteOneCart", "A2:1,0", ...
class RecordingBoard final : public match::MatchBoard, public match::MatchLists {
  public:
    RecordingBoard();
    ~RecordingBoard() override;

    void ManageActionController(match::TypeOfActionController panel) override;
    void ShowActionList(int index) override { calls.push_back("list:" + std::to_string(index)); }
    void CleanActionList() override { calls.push_back("clean"); }
    void initUsers_ReadyPopup12_2Coin() override { calls.push_back("build:2coin"); }
    void ResetAndReadyForViteB2() override { calls.push_back("build:b2"); }
    void initUsers_ReadyPopup12_Safir() override { calls.push_back("build:safir"); }
    void ResetAndReadyForViteA2(int type, bool crossplay) override;
    void ResetAndReadyForViteF(int type, bool crossplay, bool isFarmande) override;
    void ResetAndReadyForStrako(bool showAssigner) override;
    void onCoin2WeHaveChallanger(bool held) override { reveal("coin2", held); }
    void onB2WeHaveChallanger(bool held) override { reveal("b2", held); }
    void onKillerWeHaveChallangerKiller(bool held) override { reveal("killer", held); }
    void onKillerWeHaveChallangerShahdokht(bool held) override { reveal("shahdokht", held); }
    void onFarmandeWeHaveChallangerFarmande(bool held) override { reveal("farmande", held); }
    void onFarmandeWeHaveChallangerAssigner(bool held) override { reveal("assigner", held); }
    void onSafirWeHaveChallangerSafir(bool held) override { reveal("safir", held); }
    void onSafirStartChange() override { calls.push_back("safirStartChange"); }
    void setCartDeletedAndShowIt(const std::string& userId, const std::string& role) override {
        calls.push_back("lost:" + userId + ":" + role);
    }
    void setCartDubleDelete(const std::string& userId,
                            const std::vector<std::string>& ids) override;
    void HaveNewConnectionLogItem(const client::ConnectionLog& log) override {
        calls.push_back("chat:" + log.userID);
    }
    void InitDeleteCarts() override { calls.push_back("lists:delete"); }
    void InitExchangeCarts() override { calls.push_back("lists:exchange"); }
    void InitTargets() override { calls.push_back("lists:targets"); }
    void InitPlayers() override { calls.push_back("lists:players"); }

    /// The last panel shown ("none" before any).
    std::string panel = "none";
    std::vector<std::string> calls;

  private:
    void reveal(const char* what, bool held) {
        calls.push_back(std::string("reveal:") + what + (held ? ":held" : ":lacked"));
    }
};

/// Records the narrator's calls: "effect:5", "say:coin1", "seat:ID:key", ...
class RecordingSounder final : public match::MatchSounder {
  public:
    RecordingSounder() { engine::InstanceSlot<match::MatchSounder>::Register(this); }
    ~RecordingSounder() override { engine::InstanceSlot<match::MatchSounder>::Unregister(this); }
    void PlaySoundEffect(int index) override { calls.push_back("effect:" + std::to_string(index)); }
    void playSound(const std::string& key) override { calls.push_back("say:" + key); }
    void playSoundTwoFactor(const std::string& userId, const std::string& key) override {
        calls.push_back("seat:" + userId + ":" + key);
    }
    void playSoundTwoFactorTogether(const std::string& userId, const std::string& key,
                                    const std::string& lead) override {
        calls.push_back("lead:" + lead + ":" + userId + ":" + key);
    }
    void playSoundDeleteAfter(const std::string& userId, int index) override {
        calls.push_back("loss:" + userId + ":" + std::to_string(index));
    }
    std::vector<std::string> calls;
};

/// Seat record text: id;name;coins;hand;status;avatar;back;face;xp;connected.
std::string Seat(const std::string& id, int coins, const std::string& hand, int status = 0,
                 int xp = 0);
/// A packed state of `seats` with the given turn, status and roles; deck "-1,-1,-1".
std::string State(const std::vector<std::string>& seats, int turn, int status = 100,
                  const std::string& assign = "0", const std::string& challenger = "0",
                  const std::string& lastTurner = "0", const std::string& faceUp = "",
                  const std::string& lostHand = "0", const std::string& expiry = "0");

/// The five player ids; the local player is `kIds[2]`, the third record.
inline const std::vector<std::string> kIds = {"10000001", "10000002", "10000003", "10000004",
                                              "10000005"};
inline const std::string& kMe = kIds[2];

class MatchFixture {
  public:
    /// The local player is `localId`; frames of `frameStep` seconds.
    explicit MatchFixture(const std::string& localId = kMe, double frameStep = 0.05);
    ~MatchFixture();

    /// Code 11 with `dealText`: the match scene opens and sends its ready request.
    void Deal(const std::string& dealText);
    /// Code 13, then the three seconds after which the match starts.
    void Start(const std::string& expiry = "0");
    /// One game message from the server.
    void Game(protocol::NetMsg_Main code, const std::string& data);
    void runFor(double seconds) { client.runFor(seconds); }

    match::GameManager& game() const;
    /// The messages sent since the last `clearSent`.
    std::vector<protocol::Net_Message> sent() const { return client.sentMessages(); }
    void clearSent() { client.clearSent(); }

    client_testing::ClientFixture client;
    RecordingBoard board;
    RecordingSounder sounder;
};

/// A dealt and started match of five seats, two cards each, the local player third.
std::string FiveSeatDeal(int myCoins = 2, int turn = 0);

}  // namespace match_testing
