// The board's test rig: an engine on a fake clock, a canvas, the client's catalogue and
// a match controller that holds a packed state and records what is asked of it.
#pragma once

#include <string>
#include <vector>

#include "client/lobby/common/lobby_catalogue.h"
#include "client/match/match_hooks.h"
#include "client/match_board/match_catalogue.h"
#include "engine/engine.h"
#include "tests/support/engine_driver.h"
#include "ui/ui_canvas.h"

namespace match_board::testing {

class FakeMatchTable final : public match::MatchTable {
  public:
    FakeMatchTable() { engine::InstanceSlot<match::MatchTable>::Register(this); }
    ~FakeMatchTable() override { engine::InstanceSlot<match::MatchTable>::Unregister(this); }

    /// Reads a packed state; the test fails when it does not read.
    void load(const std::string& text);

    const match::GameState& State() const override { return state; }
    const match::TableModel& Table() const override { return table; }
    int me() const override { return meIndex; }
    const std::string& LocalUserId() const override { return localId; }
    int modelCartSelected() const override { return model; }
    bool Reconnected() const override { return false; }
    void DoRemoveCartAndSayToServerThisCart(const std::string& cardId) override {
        removed.push_back(cardId);
    }
    void SelectUserWithOPAndDoThisWork(const std::string& userId) override {
        targets.push_back(userId);
    }
    match::ExchangeChoice& exchange() override { return choice; }
    void ChangeBtnCart() override {}
    void Press(match::DecisionButton button) override { pressed.push_back(button); }
    void alertUserName(const std::string& userId) override { reported.push_back(userId); }
    void OpenCommunicate() override { communicateShown = !locked; }
    void CloseCommunicate() override { communicateShown = false; }
    bool CommunicateShown() const override { return communicateShown; }
    void ChatSent() override {
        ++chatSent;
        locked = true;
    }
    bool communicateOnScreen() const override { return locked; }
    float communicateFill() const override { return locked ? 0.5f : 0; }

    match::GameState state;
    match::TableModel table;
    int meIndex = 0;
    std::string localId;
    int model = 0;
    match::ExchangeChoice choice;
    std::vector<std::string> removed, targets, reported;
    std::vector<match::DecisionButton> pressed;
    bool communicateShown = false, locked = false;
    int chatSent = 0;
};

/// Engine, canvas and client state with the lobby's and the match's catalogues.
struct Rig {
    explicit Rig(double step = 0.05)
        : clock(step),
          driver(
              clock, [this] { engine.frame(); }, step / 2) {
        lobby::FillLobbyCatalogue(state);
        FillMatchCatalogue(state);
        canvas = &engine.activeScene().add<ui::UiCanvas>();
    }
    /// Frames for `s` seconds, to the nearest whole frame.
    void seconds(double s) { driver.runFor(s); }
    engine::FakeFrameClock clock;
    engine::FakeUnixClock unix;
    engine::Engine engine{clock, unix, 9};
    testing_support::FrameDriver driver;
    client::ClientState state;
    ui::UiCanvas* canvas = nullptr;
};

/// A seat record: id;name;coins;hand;out;avatar;back;model;xp;connected.
std::string Seat(const std::string& id, const std::string& hand, int back = 0,
                 const std::string& out = "0", int avatar = 1);

/// A packed state of these seats with the roles of the decision under way.
std::string State(const std::vector<std::string>& seats, const std::string& acting,
                  const std::string& assign = "0", const std::string& challenger = "0",
                  const std::string& deck = "-1,-1,-1", const std::string& faceUp = "",
                  const std::string& lostAtOnce = "");

}  // namespace match_board::testing
