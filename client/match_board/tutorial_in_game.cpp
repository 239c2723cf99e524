/*
 * Holds the match side of the tour as plain data: `ClickHandler` writes flags and canvas places
 * for a step, and `TourSpotlight` reads them to draw the strips and pointers. Entries in `layers`
 * last from step to step, so a step that lifts a new object also has to put the previous one back,
 * or both stay lit. Sample states and pop-ups go out through the hooks, and a hook that is not set
 * is skipped.
 */
#include "client/match_board/sample_states.h"
#include "client/match_board/tutorial.h"
#include "protocol/message_codes.h"

namespace match_board {

namespace {

const LayerPlace kTop{"Tutorial", 0};
const LayerPlace kUnder{"lasti", 0};

}  // namespace

TutorialInGame::TutorialInGame(Hooks hooks) : hooks_(std::move(hooks)) {}

void TutorialInGame::awake() {
    engine::InstanceSlot<TutorialInGame>::Register(this);
}

void TutorialInGame::onDestroy() {
    // An instance that does not hold the slot must neither clear it nor end the practice of the
    // one that does.
    if (engine::InstanceSlot<TutorialInGame>::Instance() != this)
        return;
    engine::InstanceSlot<TutorialInGame>::Unregister(this);
    if (Tutorial* tour = engine::InstanceSlot<Tutorial>::Instance())
        tour->PracticeLeft();
}

void TutorialInGame::lift(const std::string& object) {
    panelMainDarker = true;
    layers[object + "/1"] = kTop;
}

// The entry is moved to the lower layer, not erased, and the panel flag stays true. When nothing
// else is lifted, as after step 20, the spotlight finds no rectangle and hides its strips.
void TutorialInGame::drop(const std::string& object) {
    panelMainDarker = true;
    layers[object + "/1"] = kUnder;
}

void TutorialInGame::CleanAndStage(int code, const std::string& state) {
    if (hooks_.cleanPopUps)
        hooks_.cleanPopUps();
    if (hooks_.stage)
        hooks_.stage(code, state);
}

void TutorialInGame::ClickHandler(int& counter, bool guideActive) {
    if (!guideActive)
        return;
    auto call = [](const auto& hook, auto&&... args) {
        if (hook)
            hook(args...);
    };
    // Apart from step 7, `counter` is only read here; `Tutorial` raises it after this call.
    switch (counter) {
        case 7:
            panelMainDarker = true;
            layers["userMe/2"] = {"Tutorial", 2};
            counter = 8;
            break;
        case 8:
            arrowMe = true;
            break;
        case 11:
            arrowMe = false;
            panelMainDarker = true;
            layers["userMe/2"] = {"Defalt", 3};
            layers["userY/1"] = {"Tutorial", 2};
            layers["userY/2"] = {"Tutorial", 3};
            break;
        // Takes both seats down and lifts nothing, so no strip covers the turn menu opened below.
        case 12:
            panelMainDarker = true;
            layers["userMe/2"] = {"Defalt", 3};
            layers["userY/1"] = {"Defalt", 3};
            layers["userY/2"] = {"Defalt", 3};
            // Cleaning first matters: in the other order it would close the turn menu again.
            call(hooks_.cleanPopUps);
            call(hooks_.showTurnMenu);
            break;
        case 13:
            BozorgzadeFinger = true;
            panelMainDarker = true;
            layers["BozorgzadeBox/1"] = {"Tutorial", 3};
            break;
        // Reached through `Tutorial::BozorgzadeTapped`, which has already staged the claim's
        // board.
        case 14:
            BozorgzadeFinger = false;
            panelMainDarker = true;
            layers["BozorgzadeBox/1"] = {"lasti", 1};
            // The spotlight looks only at the part before the slash, so this one key lifts the
            // widgets `User1Box` to `User5Box`.
            layers["user2/*"] = kTop;
            arrowUsers = true;
            break;
        case 15:
            arrowUsers = false;
            layers["user2/*"] = kUnder;
            panelMainDarker = true;
            layers["userMeAction/1"] = {"Tutorial", 1};
            CleanAndStage(401, SampleStateC(hooks_.localId ? hooks_.localId() : ""));
            break;
        case 16:
            panelMainDarker = true;
            layers["userMeAction/1"] = {"lasti", 1};
            lift("hidden");
            break;
        case 17:
            drop("hidden");
            lift("chat");
            break;
        case 18:
            drop("chat");
            lift("rahanam");
            break;
        case 19:
            drop("rahanam");
            lift("cartList");
            CleanAndStage(protocol::code(protocol::NetMsg_Main::newGameState), SampleStateD());
            break;
        case 20:
            drop("cartList");
            break;
        default:
            break;
    }
}

}  // namespace match_board
