// Reactions to the safir codes (600 to 610): the claim, the exchange and its picker,
// and the challenges of the claim.
#include "client/match/game_manager.h"

namespace match {

using client::TypeOfDelete;
using protocol::NetMsg_Main;
using Panel = TypeOfActionController;

// Opens the board for a safir claim and splits the clients by turn: the claimant awaits the
// decision, the others hear the claim and may challenge it.
engine::Routine GameManager::ResetAndReadyForVoteS2_NewUI() {
    OpenBoard();
    Board().initUsers_ReadyPopup12_Safir();
    if (myTurn()) {
        Sounder().playSound(voice::kLoading);
        Board().ManageActionController(Panel::DecisionOnYou);
    } else {
        Sounder().playSoundTwoFactor(state_.hUserLastTurnerId, voice::kSafir);
        Board().ManageActionController(Panel::HaveSafirChallenger);
    }
    co_await engine::WaitSeconds{0.1};
}

// Prepares the picker from the player's current hand, so the state must be unpacked before. Both
// counts are set to the hand size: with 2 cards held, ChangeBtnCart accepts the submit from 2
// selected cards on. The old selection is cleared so that it cannot count towards the new
// exchange.
void GameManager::OpenExchangePicker() {
    const int held =
        hasMe_ ? static_cast<int>(state_.records[static_cast<std::size_t>(me_)].hand.size()) : 0;
    exchange_.cartSelected.clear();
    exchange_.canAccessCart = held;
    exchange_.userMustSlecetCart = held;
    Lists().InitExchangeCarts();
    _gameManagerUIHelper.ReadyPopupType9_Safir();
}

// The claim goes through unchallenged. The turn's player gets the picker and returns before the
// board is touched; the others watch the exchange on the board under the Wait panel.
void GameManager::SafirStartChangeCart() {
    UnPackGameState();
    CleanPopUp();
    if (myTurn()) {
        OpenExchangePicker();
        ShowPopupType(PopupType::exchangePicker);  // opens even for a player barred from watching
        return;
    }
    _gameManagerUIHelper.ResetType12();
    ShowPopupType(PopupType::decisionBoard);
    Board().ManageActionController(Panel::Wait);
    Board().initUsers_ReadyPopup12_Safir();
    Board().onSafirStartChange();
}

// The claim was challenged and proved, so two things follow the verdict on different clients: the
// challenger gives up a card, and the turn's player makes the exchange.
engine::Routine GameManager::UserTurnerStartChangeAndChallengerRemove_s6_NewUI() {
    OpenVerdictBoard();
    Board().initUsers_ReadyPopup12_Safir();
    Board().onSafirWeHaveChallangerSafir(true);
    co_await engine::WaitSeconds{4};
    VerdictSound(true);
    co_await engine::WaitSeconds{5};
    if (iAm(Party::challenger)) {
        OweCard(Party::challenger, TypeOfDelete::s6r);
    } else if (myTurn()) {
        co_await engine::WaitSeconds{1};
        // Marks the exchange as the one that runs beside a challenger's loss, before the picker
        // can be used.
        Operation_ = TypeOfDelete::s6c;
        OpenExchangePicker();
        // This path opens the picker with the barred check, unlike SafirStartChangeCart.
        ShowPopupType9();
    }
    co_await engine::WaitSeconds{0.3};
}

// Closes the exchange and shows the challenger's loss from the same message. The picker is hidden
// on the turn's client first, since the cleaning comes only with the redraw at the end.
engine::Routine GameManager::s6_9Accur() {
    Board().ManageActionController(Panel::Wait);
    if (myTurn())
        HiddenPopupType(PopupType::exchangePicker);
    // The challenger's id and hand are saved before the unpacking, for AnnounceLostCard to compare
    // with the new state.
    const std::string challenger = state_.hUserChallenger;
    const auto kept = state_.cartInHandUser(challenger);
    UnPackGameState();
    Sounder().playSound(voice::kSafirChanged);
    co_await engine::WaitSeconds{2};
    AnnounceLostCard(challenger, kept);
    co_await engine::WaitSeconds{3.5};
    ResetAndReadyForNewState();
}

std::span<const GameManager::GameCodeRow> GameManager::safirRows() {
    static const GameCodeRow rows[] = {
        {NetMsg_Main::s2, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.ResetAndReadyForVoteS2_NewUI());
         }},
        {NetMsg_Main::s3, false,
         [](GameManager& g, const std::string&) { g.SafirStartChangeCart(); }},
        {NetMsg_Main::s3End, false,
         [](GameManager& g, const std::string&) {
             // The voice starts before the redraw; it names no player, so it does not depend on
             // the new state.
             Sounder().playSound(voice::kSafirChanged);
             g.ResetAndReadyForNewState();
         }},
        {NetMsg_Main::s6, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.UserTurnerStartChangeAndChallengerRemove_s6_NewUI());
         }},
        {NetMsg_Main::s6_9, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.s6_9Accur()); }},
        {NetMsg_Main::s7, false,
         [](GameManager& g, const std::string&) {
             // The safir claim is caught, so the acting player owes s7 and no exchange takes
             // place. The s7_5 row shows the loss, with the Wait panel put up first.
             g.startRoutine(g.ReopenedBoardVerdict(
                 {.build = [](MatchBoard& b) { b.initUsers_ReadyPopup12_Safir(); },
                  .reveal = &MatchBoard::onSafirWeHaveChallangerSafir,
                  .claimProved = false,
                  .firstWait = 4,
                  .owing = Party::acting,
                  .owed = TypeOfDelete::s7}));
         }},
        {NetMsg_Main::s7_5, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::acting, true));
         }},
    };
    return rows;
}

}  // namespace match
