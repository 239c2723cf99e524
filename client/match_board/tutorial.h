// The guided tour: 22 steps (0 to 21) of tips in a tip box with a next button, pointers
// on the home and room-choice screens, then a scripted practice match on the real match
// screen fed with fixed sample states instead of server messages.
//
// `Tutorial` survives scene changes; `counter` is the step the next `ClickHandler`
// shows, and the lobby's hooks set it. The match part (`TutorialInGame`) lifts the
// element a tip speaks about above a dark panel by moving its drawing canvases between
// the layers "Tutorial" (over the panel), "Defalt" and "lasti" (under it). The tour
// runs on the first start until it is finished ("guideActive" = 1 in the store) and
// restarts from the home screen's tour button. Nothing of it is sent to the server.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/lobby/lobby_tour.h"
#include "client/match/tutorial_state.h"
#include "engine/component.h"
#include "engine/single_instance.h"
#include "platform/key_value_store.h"

namespace match_board {

/// What the tour shows, as plain state: the screens draw it, the tests read it.
struct TourView {
    bool tipBox = false;    // `TutorialBox`
    bool backdrop = false;  // `panel`
    bool next = false;      // `nextObject`
    bool b = true;          // hidden when the practice match starts
    std::string tip;        // `MessageMiniTxt`
    std::string nextLabel = "بعدی";
    float textFrameDown = 0;   // how far the tip's frame moved down
    bool homeFinger = false;   // the home screen's `fingerStartGame`
    bool roomFinger = false;   // the room screen's `fingerStartGame`
    bool roomFinger2 = false;  // the room screen's `fingerStartGame2`
};

/// A drawing canvas's layer and its order inside the layer.
struct LayerPlace {
    std::string layer;
    int order = 0;
    bool operator==(const LayerPlace&) const = default;
};

/// The match part of the tour: the spotlight and the sample states.
class TutorialInGame : public engine::Component {
  public:
    struct Hooks {
        std::function<void()> cleanPopUps;
        std::function<void()> showTurnMenu;  // the countdown reset and pop-up 10
        /// Puts a sample state into the connection's game text and stages it: 401 the
        /// bozorgzade claim's board, 100 a redraw.
        std::function<void(int code, const std::string& state)> stage;
        std::function<std::string()> localId;
    };
    explicit TutorialInGame(Hooks hooks);

    void awake() override;
    void onDestroy() override;

    /// The match part of step `counter` (nothing while the tour is off); step 7 moves
    /// `counter` on to 8.
    void ClickHandler(int& counter, bool guideActive);
    /// The pop-ups cleaned, then `state` staged as the reaction to `code`.
    void CleanAndStage(int code, const std::string& state);

    bool panelMainDarker = false;
    bool arrowMe = false;
    bool arrowUsers = false;
    bool BozorgzadeFinger = false;
    /// Canvas places by "<object>/<n>" (n-th canvas under it) or "<object>/*" (all).
    std::map<std::string, LayerPlace> layers;

  private:
    void lift(const std::string& object);
    void drop(const std::string& object);
    Hooks hooks_;
};

class Tutorial : public engine::Component, public lobby::LobbyTour {
  public:
    struct Hooks {
        std::function<bool()> homeLoaded;        // the home screen is up
        std::function<bool()> roomChoiceLoaded;  // the room-choice screen is up
        std::function<bool()> matchFound;        // a match controller is in the scene
        std::function<void(const std::string& scene)> loadScene;
        /// The practice start: cleans the pop-ups and draws this state as a first drawing.
        std::function<void(const std::string& state)> playGameFake;
        std::function<std::string()> localId;
    };
    Tutorial(platform::KeyValueStore& store, Hooks hooks);

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Shows step `counter`.
    void ClickHandler();
    /// Ends the tour for good and goes home.
    void Close();

    // --- Lobby hooks (lobby::LobbyTour), and the home screen's tour button.
    void HomeScreenStarted() override;
    void TourButton();
    void OnlineGameButton() override;
    void RulesButton() override;
    void RulesClosed() override;
    /// A room-type touch; true when the tour took it (the touch then does nothing else).
    bool RoomTypeTouched() override;
    lobby::TourPointers Pointers() const override;
    /// The turn menu's bozorgzade claim during the tour (step 14); true when taken.
    bool BozorgzadeTapped();
    /// The practice match's scene ended before the tour did: its claim button and chat
    /// are the real ones again, and the tour goes on from the home screen's start.
    void PracticeLeft();

    /// From the room-type touch that opens the practice match until the tour ends or
    /// that match is left; only then does the match screen play the tour's script.
    bool practice() const { return guideActive && practice_; }

    bool guideActive = false;
    int counter = 0;
    TourView view;

    static constexpr const char* kStoreKey = "guideActive";

  private:
    /// What the match controller sees of the tour (match::MatchTour): only the
    /// practice match is scripted.
    class PracticeScript final : public match::MatchTour {
      public:
        explicit PracticeScript(Tutorial& tour) : tour_(tour) {}
        bool guideActive() const override { return tour_.practice(); }
        void BozorgzadeTapped() override { tour_.BozorgzadeTapped(); }

      private:
        Tutorial& tour_;
    };

    engine::Routine StartFakeGame();
    void matchStep();
    TutorialInGame* inGame() const;

    platform::KeyValueStore& store_;
    Hooks hooks_;
    PracticeScript script_{*this};
    bool registered_ = false;
    bool practice_ = false;
};

}  // namespace match_board
