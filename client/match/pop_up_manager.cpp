// The pop-ups of the match and the handlers of its buttons: cleaning and showing, the
// new-turn menu with its coin rules, the target choice, the exchange submit, the
// player list and every decision button.
#include "client/match/game_manager.h"

#include "client/match/tutorial_state.h"

namespace match {
namespace {

// Set as the message by ShowPopupType and ShowPopupType9 when isReconnected keeps a pop-up closed.
constexpr const char* kBarredNotice = "شما این دور از مشاهده روند بازی محروم هستید صبر کنید";

}  // namespace

// Clears the typed pop-ups and the general ones, sparing miniMessage, so a short message survives
// the redraw that calls this. Callers that open a pop-up must do so after this call, or it is
// closed again at once.
void GameManager::CleanPopUp() {
    for (std::size_t i = 0; i < popups_.general.size(); ++i)
        if (i != static_cast<std::size_t>(GeneralPopup::miniMessage))
            popups_.general[i] = false;
    popups_.types.fill(false);
    // panelloser works as a latch: it is raised together with the loser pop-up, so later cleanings
    // do not start DisapearLoser again while it stays set.
    if (lose_ && !popups_.panelloser) {
        CloseCommunicate();
        ReadyLoserPopUp();
        popups_.loser = true;
        popups_.panelloser = true;
        startRoutine(DisapearLoser());
    }
}

// Opens one typed pop-up and empties the connection log first, even when the pop-up is then
// refused. The isReconnected check applies to decisionBoard alone; the turn menu, the target
// choice and the exchange picker open through here regardless.
void GameManager::ShowPopupType(PopupType type) {
    connection_->connectionLogs.clear();
    if (type == PopupType::decisionBoard && connection_->isReconnected) {
        connection_->SetNewMessage(kBarredNotice);
        return;
    }
    popups_.types[static_cast<std::size_t>(type)] = true;
}

// Opens the exchange picker with the barred check applied.
// ShowPopupType(PopupType::exchangePicker) opens the same pop-up without that check, so the two
// calls are not interchangeable.
void GameManager::ShowPopupType9() {
    connection_->connectionLogs.clear();
    if (connection_->isReconnected) {
        connection_->SetNewMessage(kBarredNotice);
        return;
    }
    popups_.types[static_cast<std::size_t>(PopupType::exchangePicker)] = true;
}

void GameManager::HiddenPopupType(PopupType type) {
    popups_.types[static_cast<std::size_t>(type)] = false;
}

// Starts the player's turn after a delay. Target flags left from an earlier choice are dropped
// first, since SelectUserWithOPAndDoThisWork acts on whichever flag it finds set. A client without
// a seat counts as having 0 coins and so gets the plain menu.
engine::Routine GameManager::OpenNewTurnPopUp(double time) {
    co_await engine::WaitSeconds{time};
    NeedUserForKill_ = NeedUserForCorruption_ = NeedUserForStrako_ = false;
    const int coins = hasMe_ ? state_.records[static_cast<std::size_t>(me_)].coins : 0;
    // Reopens the gate that takeDecision and a target pick close. It is set before the coin test,
    // so the forced path starts with an open decision too.
    decisionOpen_ = true;
    // Ten coins or more force a strako: the server is told and the target choice opens in place of
    // the menu. With 9 coins the menu still appears; with 10 it does not.
    if (coins > 9) {
        NeedUserForStrako_ = true;
        sender().StartForceStrakoToServer();
        StartStrako(true);
        co_return;
    }
    ShowTurnMenu();
}

// Shows the menu and derives two buttons from the coins: btnAdamKosh needs at least 3, btnStrakon
// at least 7. With 5 coins the first is on and the second off. Both flags are written on each
// call, so nothing carries over from the last turn.
void GameManager::ShowTurnMenu() {
    const int coins = hasMe_ ? state_.records[static_cast<std::size_t>(me_)].coins : 0;
    _gameManagerUIHelper.ResetType10();
    ShowPopupType(PopupType::newTurnMenu);
    popups_.btnAdamKosh = coins > 2;
    popups_.btnStrakon = coins > 6;
}

// Shared path of the three target actions. The reference marks which NeedUserFor flag the coming
// pick will serve, and the member pointer selects the helper that prepares the pop-up. The
// cleaning has to come before the pop-up is shown, because it resets the typed pop-ups,
// targetChoice among them.
void GameManager::OpenTargetChoice(bool& kind, void (GameManagerUIHelper::*ready)()) {
    kind = true;
    CleanPopUp();
    (_gameManagerUIHelper.*ready)();
    ShowPopupType(PopupType::targetChoice);
    Lists().InitTargets();
}

void GameManager::StartStrako(bool forced) {
    OpenTargetChoice(NeedUserForStrako_, forced
                                             ? &GameManagerUIHelper::ReadyPopupType7_strakoForced
                                             : &GameManagerUIHelper::ReadyPopupType7_strakoChosen);
}

// Turns a tapped player into the message of the pending action. An unknown id, the player's own id
// and a seat out of play are ignored and leave the choice pending, so another target can still be
// picked. The flags are tested in the order kill, corruption, strako, and the first one set
// decides.
void GameManager::SelectUserWithOPAndDoThisWork(const std::string& userId) {
    const SeatRecord* target = state_.Record(userId);
    if (target == nullptr || userId == connection_->id || !target->inPlay())
        return;
    if (NeedUserForKill_)
        sender().a1(userId);
    else if (NeedUserForCorruption_)
        sender().f1(userId);
    else if (NeedUserForStrako_)
        sender().strako(userId);
    else
        return;
    // One target per choice: a second pick sends nothing.
    NeedUserForKill_ = NeedUserForCorruption_ = NeedUserForStrako_ = false;
    // A target pick does not go through takeDecision, so the decision is closed here; otherwise a
    // decision button could still send a second action in the same turn.
    decisionOpen_ = false;
}

// Submits the exchange once enough cards are selected. With userMustSlecetCart at 2, one selected
// card brings the notice and keeps the picker open; two are sent. An empty selection is refused
// even if the required count is 0.
void GameManager::ChangeBtnCart() {
    if (exchange_.cartSelected.empty() ||
        static_cast<int>(exchange_.cartSelected.size()) < exchange_.userMustSlecetCart) {
        connection_->SetNewMessage("انتخاب کنید");
        return;
    }
    // The selection is handed to the sender before it is cleared; the other way round an empty
    // list would go out.
    sender().s3SelectedCarts(exchange_.cartSelected);
    exchange_.cartSelected.clear();
    HiddenPopupType(PopupType::exchangePicker);
    exchange_.userMustSlecetCart = 0;
}

// Tests and closes the decision in one step, so the first press gets true and a repeated one gets
// false until decisionOpen_ is set again.
bool GameManager::takeDecision() {
    if (!decisionOpen_)
        return false;
    decisionOpen_ = false;
    return true;
}

// Buttons that open a choice, a list or the home path return early and leave the decision open;
// for the target actions it is closed later, by the pick itself. The others reach takeDecision at
// the end, which lets one press through to sendDecision.
void GameManager::Press(DecisionButton button) {
    switch (button) {
        case DecisionButton::f5:
            OpenTargetChoice(NeedUserForKill_, &GameManagerUIHelper::ReadyPopupType7_killer);
            return;
        case DecisionButton::f4:
            OpenTargetChoice(NeedUserForCorruption_,
                             &GameManagerUIHelper::ReadyPopupType7_Farmande);
            return;
        case DecisionButton::f6:
            StartStrako(false);
            return;
        case DecisionButton::f8:
            Lists().InitPlayers();
            popups_.general[static_cast<std::size_t>(GeneralPopup::playerList)] = true;
            Operation_ = client::TypeOfDelete::none;
            return;
        case DecisionButton::GoHome:
            GoHome();
            return;
        case DecisionButton::f3:
            // While the guide is active the tap goes to the tour and returns before takeDecision,
            // so nothing is sent and the decision stays open.
            if (MatchTour* tour = TutorialState::tour(); tour != nullptr && tour->guideActive()) {
                tour->BozorgzadeTapped();
                return;
            }
            break;
        case DecisionButton::b2Yes:
            // Under an active guide this press is dropped without using up the decision.
            if (TutorialState::guideActive())
                return;
            break;
        default:
            break;
    }
    if (takeDecision())
        sendDecision(button);
}

// Translates a button into its server message. Button and message names do not run in parallel: f3
// sends b1, while f4HaveFarmande sends f3. A new decision button needs a case here, because the
// default sends nothing and takeDecision has already closed the decision by then.
void GameManager::sendDecision(DecisionButton button) {
    client::DataSenderToServer& send = sender();
    switch (button) {
        case DecisionButton::f1:
            send.coin1();
            break;
        case DecisionButton::f2:
            send.coin2();
            break;
        case DecisionButton::f3:
            send.b1();
            break;
        case DecisionButton::f7:
            send.s1();
            break;
        case DecisionButton::c2NotAllow:
            send.c4();
            break;
        case DecisionButton::c5Challenge:
            send.c6();
            break;
        case DecisionButton::b2Yes:
            send.b4();
            break;
        case DecisionButton::a2_OK:
            send.a2_ok();
            break;
        case DecisionButton::a2_Show:
            send.a3();
            break;
        case DecisionButton::a2_Shahdokht:
            send.a7();
            break;
        case DecisionButton::a9Button:
            send.a9();
            break;
        case DecisionButton::a10Button:
            send.a10();
            break;
        case DecisionButton::s2Yes:
            send.s4();
            break;
        case DecisionButton::fAcceptBaj:
            send.f3accept();
            break;
        case DecisionButton::f4HaveFarmande:
            send.f3();
            break;
        case DecisionButton::f4HaveSafir:
            send.f9();
            break;
        case DecisionButton::fAcceptChallenge:
            send.f5();
            break;
        case DecisionButton::f4HaveFarmandeNoShowCart:
            send.f6();
            break;
        case DecisionButton::f4HaveSafirNoShowCart:
            send.f10();
            break;
        case DecisionButton::f4Show:
            send.f11();
            break;
        default:
            break;
    }
}

}  // namespace match
