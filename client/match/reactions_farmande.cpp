// Reactions to the farmande codes (700 to 722): the demand, its two blocks and every
// challenge.
#include "client/match/game_manager.h"

namespace match {

using client::TypeOfDelete;
using protocol::NetMsg_Main;
using Panel = TypeOfActionController;

// Opens the board for a demand and gives each client its part. The assign party, who is the
// target, is tested first and gets the answer panel, the turn's player waits, and the rest may
// challenge. The voice follows the unpacking because it names the last turner of the new state.
engine::Routine GameManager::UserTurnerOnVoteAllUserForF_NewUI() {
    Sounder().PlaySoundEffect(effect::kAnnounce);
    UnPackAndCleanPopUp();
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
    Sounder().playSoundTwoFactor(state_.hUserLastTurnerId, voice::kFarmande);
    // Built with type 0 and no crossplay, which is the bare demand. The block and the verdicts
    // build the same board with other arguments.
    Board().ResetAndReadyForViteF(0, false, false);
    co_await engine::WaitSeconds{0.5};
    if (iAm(Party::assign))
        Board().ManageActionController(Panel::FarmandeCrossPlay);
    else if (myTurn())
        Board().ManageActionController(Panel::Wait);
    else
        Board().ManageActionController(Panel::FarmandeChallanger);
    co_await engine::WaitSeconds{0.5};
}

// Shows that the target blocks the demand, claiming farmande when the flag is true and safir when
// it is false. The blocker waits; the others, the demanding player included, are invited to
// challenge.
engine::Routine GameManager::BlockDemand(bool isFarmande) {
    OpenBoard();
    Board().ResetAndReadyForViteF(0, true, isFarmande);
    co_await engine::WaitSeconds{0.5};
    if (iAm(Party::assign)) {
        Sounder().playSound(voice::kLoading);
        Board().ManageActionController(Panel::Wait);
    } else {
        Sounder().playSound(voice::kInviteChallenge);
        // The panel must name the same card as the board built above, since it carries the answer
        // to that particular claim.
        Board().ManageActionController(isFarmande ? Panel::HaveFarmandeNoBaj
                                                  : Panel::HaveSafirNoBaj);
    }
    co_await engine::WaitSeconds{0.3};
}

namespace {

// Fixes the three arguments at compile time so that the result is a plain function taking just the
// board, the form that the verdict's build pointer needs. BuildDemand<2, true, false> thus calls
// ResetAndReadyForViteF(2, true, false).
template <int Type, bool Crossplay, bool IsFarmande>
void BuildDemand(MatchBoard& board) {
    board.ResetAndReadyForViteF(Type, Crossplay, IsFarmande);
}

}  // namespace

std::span<const GameManager::GameCodeRow> GameManager::farmandeRows() {
    // A challenge of the demand or of a block, settled on the board opened again.
    static constexpr auto verdict = [](GameManager& g, void (*build)(MatchBoard&),
                                       void (MatchBoard::*reveal)(bool), bool proved, Party owing,
                                       TypeOfDelete owed) {
        // The fields not named here, among them firstWait and the second ower, keep their
        // defaults. A verdict that needs them must fill the structure itself, as the killer rows
        // do for a6_2 and a11.
        g.startRoutine(g.ReopenedBoardVerdict({.build = build,
                                               .reveal = reveal,
                                               .claimProved = proved,
                                               .owing = owing,
                                               .owed = owed}));
    };
    static const GameCodeRow rows[] = {
        {NetMsg_Main::f2, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.UserTurnerOnVoteAllUserForF_NewUI());
         }},
        {NetMsg_Main::f2f, false,
         [](GameManager& g, const std::string&) {
             // Unpacks, starts the voice and then redraws, so the accepted payment is heard while
             // the board of the demand is still open.
             g.UnPackGameState();
             Sounder().playSound(voice::kFarmandeAcceptBaj);
             g.ResetAndReadyForNewState();
         }},
        {NetMsg_Main::f4, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.BlockDemand(true)); }},
        {NetMsg_Main::f9, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.BlockDemand(false)); }},
        {NetMsg_Main::f_acceptUserTurnerCrossGame, false,
         [](GameManager& g, const std::string&) {
             g.ResetAndReadyForNewState();
             Sounder().playSound(voice::kAcceptCrossPlay);
             g.ResetAndReadyForNewState();
         }},
        {NetMsg_Main::f7, false,
         [](GameManager& g, const std::string&) {
             // Type 1 is the board for a challenge of the demand itself. The claim is caught here,
             // so the acting player owes f7, and the f7_5 row shows that loss.
             verdict(g, BuildDemand<1, false, false>,
                     &MatchBoard::onFarmandeWeHaveChallangerFarmande, false, Party::acting,
                     TypeOfDelete::f7);
         }},
        {NetMsg_Main::f8, false,
         [](GameManager& g, const std::string&) {
             // The demand is proved, so the same board reveals true and the debt moves to the
             // challenger as f8, shown by the f8_5 row.
             verdict(g, BuildDemand<1, false, false>,
                     &MatchBoard::onFarmandeWeHaveChallangerFarmande, true, Party::challenger,
                     TypeOfDelete::f8);
         }},
        {NetMsg_Main::f12, false,
         [](GameManager& g, const std::string&) {
             // Type 2 with crossplay is the board for a challenge of the block, so the claimant is
             // now the assign party. Caught with a farmande claim, that party owes f12.
             verdict(g, BuildDemand<2, true, true>, &MatchBoard::onFarmandeWeHaveChallangerAssigner,
                     false, Party::assign, TypeOfDelete::f12);
         }},
        {NetMsg_Main::f13, false,
         [](GameManager& g, const std::string&) {
             // The block is proved, so the challenger pays with f13.
             verdict(g, BuildDemand<2, true, true>, &MatchBoard::onFarmandeWeHaveChallangerAssigner,
                     true, Party::challenger, TypeOfDelete::f13);
         }},
        {NetMsg_Main::f13safir, false,
         [](GameManager& g, const std::string&) {
             // The safir block differs from the farmande one in the last template argument alone.
             // It owes the same f13 as the farmande block, so the single f13_5 row displays the
             // loss for both.
             verdict(g, BuildDemand<2, true, false>,
                     &MatchBoard::onFarmandeWeHaveChallangerAssigner, true, Party::challenger,
                     TypeOfDelete::f13);
         }},
        {NetMsg_Main::f12safir, false,
         [](GameManager& g, const std::string&) {
             // A caught safir block likewise shares f12 with the farmande block, and the f12_5 row
             // serves the two.
             verdict(g, BuildDemand<2, true, false>,
                     &MatchBoard::onFarmandeWeHaveChallangerAssigner, false, Party::assign,
                     TypeOfDelete::f12);
         }},
        {NetMsg_Main::f7_5, true,
         [](GameManager& g, const std::string&) {
             // The loss rows read the party again when their message arrives, so each must name
             // the party that the verdict row charged: acting for f7, challenger for f8 and f13,
             // assign for f12.
             g.startRoutine(g.CardLossDisplay(Party::acting, false));
         }},
        {NetMsg_Main::f8_5, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::challenger, false));
         }},
        {NetMsg_Main::f12_5, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::assign, false));
         }},
        {NetMsg_Main::f13_5, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::challenger, false));
         }},
    };
    return rows;
}

}  // namespace match
