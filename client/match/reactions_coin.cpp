// Reactions to the coin codes (300 to 312) and the bozorgzade codes (400 to 408).
#include "client/match/game_manager.h"

namespace match {

using client::TypeOfDelete;
using protocol::NetMsg_Main;
using Panel = TypeOfActionController;

// Splits the clients by turn: the player who claimed gets the waiting panel for a decision on
// them, and the others hear who claimed and get the challenge panel. OpenBoard must run first, as
// myTurn and the turn id are read from the state it unpacks.
void GameManager::ResetAndReadyForVoteC2_NEWUI() {
    OpenBoard();
    Board().initUsers_ReadyPopup12_2Coin();
    if (myTurn()) {
        Sounder().playSound(voice::kLoading);
        Board().ManageActionController(Panel::DecisionOnYou);
    } else {
        Sounder().playSoundTwoFactor(state_.GetUserTurnId(), voice::kCoin2);
        Board().ManageActionController(Panel::ChallangeOnAsk2Coin);
    }
}

// Here the player under decision is the assign party, who blocked the two coins, and no longer the
// turn's player. So the split goes by iAm(Party::assign), and the turn's player lands in the other
// branch with the panel to challenge the blocker.
void GameManager::DontAllowGet2CoinWaiteChallanger_NEWUI() {
    OpenBoard();
    Board().initUsers_ReadyPopup12_2Coin();
    if (iAm(Party::assign)) {
        Board().ManageActionController(Panel::DecisionOnYou);
        Sounder().playSound(voice::kLoading);
    } else {
        Board().ManageActionController(Panel::ChallangeAssigner2Coin);
        Sounder().playSoundTwoFactorTogether(state_.hUserAssign, voice::kCoin2Re,
                                             voice::kInviteChallenge);
    }
}

// Same split by turn as for the two coins, with the bozorgzade board and its own challenge panel.
// The voice joins the player's claim to the invitation to challenge.
void GameManager::ResetAndReadyForViteB2_NewUI() {
    OpenBoard();
    Board().ResetAndReadyForViteB2();
    if (myTurn()) {
        Sounder().playSound(voice::kLoading);
        Board().ManageActionController(Panel::DecisionOnYou);
    } else {
        Sounder().playSoundTwoFactorTogether(state_.GetUserTurnId(), voice::kBozorgzade,
                                             voice::kInviteChallenge);
        Board().ManageActionController(Panel::ChallangeOnAsk3Coin);
    }
}

// The table is static, so the returned span stays valid after the call. Its lambdas capture
// nothing and reach the match through the g parameter, which lets one table serve whichever
// manager is passed in.
std::span<const GameManager::GameCodeRow> GameManager::coinRows() {
    static const GameCodeRow rows[] = {
        {NetMsg_Main::coin1, false,
         [](GameManager& g, const std::string&) {
             // Unpacked before the voice so that the last turner comes from the new state;
             // OutcomeVoice reads that id before unpacking instead.
             g.UnPackAndCleanPopUp();
             Sounder().playSoundTwoFactor(g.state_.hUserLastTurnerId, voice::kCoin1);
             g.ResetAndReadyForNewState();
         }},
        {NetMsg_Main::c2, false,
         [](GameManager& g, const std::string&) { g.ResetAndReadyForVoteC2_NEWUI(); }},
        {NetMsg_Main::c3, false,
         [](GameManager& g, const std::string&) { g.OutcomeVoice(voice::kCoin2ok); }},
        {NetMsg_Main::c5, true,
         [](GameManager& g, const std::string&) { g.DontAllowGet2CoinWaiteChallanger_NEWUI(); }},
        {NetMsg_Main::c7, true,
         [](GameManager& g, const std::string&) {
             // The claim or block under challenge stands or falls, and the loser of the verdict
             // owes the card. Here it is proved, so the challenger owes c8_1, and the c8_1 row
             // below later shows the challenger's loss. The owed code and the party must stay
             // matched across the two rows.
             g.startRoutine(g.KeptBoardVerdict(&MatchBoard::onCoin2WeHaveChallanger, true,
                                               Party::challenger, TypeOfDelete::c8_1));
         }},
        {NetMsg_Main::c7_5, true,
         [](GameManager& g, const std::string&) {
             // The opposite verdict: the claim is caught, so the assign party owes c8_2, which the
             // c8_2 row shows as that party's loss.
             g.startRoutine(g.KeptBoardVerdict(&MatchBoard::onCoin2WeHaveChallanger, false,
                                               Party::assign, TypeOfDelete::c8_2));
         }},
        {NetMsg_Main::c8_1, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::challenger, false));
         }},
        {NetMsg_Main::c8_2, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::assign, false));
         }},
        {NetMsg_Main::c9, false,
         [](GameManager& g, const std::string&) { g.OutcomeVoice(voice::kAccept); }},
        {NetMsg_Main::b2, false,
         [](GameManager& g, const std::string&) { g.ResetAndReadyForViteB2_NewUI(); }},
        {NetMsg_Main::b3, false,
         [](GameManager& g, const std::string&) { g.OutcomeVoice(voice::kBozorgzadeOk); }},
        {NetMsg_Main::b6, false,
         [](GameManager& g, const std::string&) {
             // In the bozorgzade pair the claimant is the acting party, not the assign party. A
             // caught claim makes them owe b8_1; a proved one, in the next row, makes the
             // challenger owe b8_2.
             g.startRoutine(g.KeptBoardVerdict(&MatchBoard::onB2WeHaveChallanger, false,
                                               Party::acting, TypeOfDelete::b8_1));
         }},
        {NetMsg_Main::b7, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.KeptBoardVerdict(&MatchBoard::onB2WeHaveChallanger, true,
                                               Party::challenger, TypeOfDelete::b8_2));
         }},
        {NetMsg_Main::b8_1, true,
         [](GameManager& g, const std::string&) {
             // The true argument puts the Wait panel up before the loss is shown, which replaces
             // the card choice opened by OweCard. The c8 rows pass false and leave the panel as it
             // is.
             g.startRoutine(g.CardLossDisplay(Party::acting, true));
         }},
        {NetMsg_Main::b8_2, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::challenger, true));
         }},
    };
    return rows;
}

}  // namespace match
