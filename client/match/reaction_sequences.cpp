// The steps every family's reactions share: the redraw for a new state, the board's
// opening, the verdicts of a challenge, the display of a lost card and the voice of
// an outcome.
#include "client/match/game_manager.h"

namespace match {

using Panel = TypeOfActionController;

// The new state is unpacked first so that the cleaning and the redraw after it work from the new
// values. Code that needs the old hands or ids must copy them before calling this.
void GameManager::ResetAndReadyForNewState() {
    UnPackGameState();
    CleanPopUp();
    ResetEnvironment();
    ShowTypes();
}

void GameManager::UnPackAndCleanPopUp() {
    UnPackGameState();
    CleanPopUp();
}

// Unpacking and cleaning come before the board is shown, since the cleaning would close it again.
// A barred client is refused the board by ShowPopupType, yet the rest of the caller's steps still
// run.
void GameManager::OpenBoard() {
    UnPackAndCleanPopUp();
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
}

// Asks for a card on the owing player's client and does nothing on the others, so callers can run
// it everywhere. Operation_ records which loss the chosen card settles and is set before the
// routine starts.
void GameManager::OweCard(Party owing, client::TypeOfDelete owed) {
    if (!iAm(owing))
        return;
    Board().ManageActionController(Panel::DeleteOneCart);
    Operation_ = owed;
    startRoutine(checkCartCountInHand_NEWUI());
}

// A proved claim means the challenge failed, hence the pairing of true with kFailedChallenge.
void GameManager::VerdictSound(bool claimProved) {
    if (claimProved) {
        Sounder().PlaySoundEffect(effect::kClaimProved);
        Sounder().playSound(voice::kFailedChallenge);
    } else {
        Sounder().PlaySoundEffect(effect::kClaimCaught);
        Sounder().playSound(voice::kSuccessfulChallenge);
    }
}

// The voice is started before the unpacking, so the last turner is read from the state held until
// now.
void GameManager::OutcomeVoice(const std::string& key) {
    Sounder().playSoundTwoFactor(state_.hUserLastTurnerId, key);
    ResetAndReadyForNewState();
}

// Gives the verdict on the board that is already open: it neither cleans the pop-ups nor builds
// the board anew, unlike ReopenedBoardVerdict. The verdict sound comes after 5 seconds and the
// card is asked for after 10.
engine::Routine GameManager::KeptBoardVerdict(void (MatchBoard::*reveal)(bool), bool claimProved,
                                              Party owing, client::TypeOfDelete owed) {
    UnPackGameState();
    _gameManagerUIHelper.ResetType12();
    Board().ManageActionController(Panel::Wait);
    (Board().*reveal)(claimProved);
    Sounder().playSoundTwoFactor(state_.hUserChallenger, voice::kResultChallenge);
    Sounder().PlaySoundEffect(effect::kAnnounce);
    co_await engine::WaitSeconds{5};
    VerdictSound(claimProved);
    co_await engine::WaitSeconds{5};
    OweCard(owing, owed);
}

void GameManager::OpenVerdictBoard() {
    UnPackAndCleanPopUp();
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
    Board().ManageActionController(Panel::Wait);
    Sounder().playSoundTwoFactor(state_.hUserChallenger, voice::kResultChallenge);
    Sounder().PlaySoundEffect(effect::kAnnounce);
}

// Needs the hand from before the unpacking in kept and the new state in state_, since the lost
// card is found from the two together.
void GameManager::AnnounceLostCard(const std::string& loserId,
                                   const std::vector<std::string>& kept) {
    const std::string role = WhatsCartDeleted(state_, loserId, kept);
    Sounder().playSoundDeleteAfter(loserId, state_.userIsDieWithUserID(loserId)
                                                ? card_loss_line::kOut
                                                : card_loss_line::kStillInPlay);
    Board().setCartDeletedAndShowIt(loserId, role);
}

// Up to two players can owe a card. The first ower is tested first; the second debt is considered
// on the other clients, and none means there is no second ower.
engine::Routine GameManager::ReopenedBoardVerdict(Verdict verdict) {
    OpenVerdictBoard();
    verdict.build(Board());
    (Board().*verdict.reveal)(verdict.claimProved);
    co_await engine::WaitSeconds{verdict.firstWait};
    VerdictSound(verdict.claimProved);
    co_await engine::WaitSeconds{5};
    if (iAm(verdict.owing))
        OweCard(verdict.owing, verdict.owed);
    else if (verdict.owed2 != client::TypeOfDelete::none)
        OweCard(verdict.owing2, verdict.owed2);
    co_await engine::WaitSeconds{0.3};
}

// The loser's id and hand are copied before the unpacking replaces them; afterwards the old hand
// needed to name the lost card would be gone. The card stays on show for 5 seconds before the
// redraw.
engine::Routine GameManager::CardLossDisplay(Party loser, bool waitPanelFirst) {
    if (waitPanelFirst)
        Board().ManageActionController(Panel::Wait);
    const std::string loserId = idOf(loser);
    const std::vector<std::string> kept = state_.cartInHandUser(loserId);
    UnPackGameState();
    AnnounceLostCard(loserId, kept);
    co_await engine::WaitSeconds{5};
    ResetAndReadyForNewState();
}

}  // namespace match
