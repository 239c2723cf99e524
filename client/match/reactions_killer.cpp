// Reactions to the killer and shahdokht codes (500 to 520).
#include "client/match/game_manager.h"

#include "protocol/fields.h"

namespace match {

using client::TypeOfDelete;
using protocol::NetMsg_Main;
using Panel = TypeOfActionController;

// Opens the board for a killer claim. The assign party, the target, is tested first and gets the
// panel of answers; the turn's player is told that the decision is on them, and the others may
// challenge.
engine::Routine GameManager::VoteAllUserForA2_NewUI() {
    Sounder().PlaySoundEffect(effect::kAnnounce);
    UnPackAndCleanPopUp();
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
    Sounder().playSoundTwoFactor(state_.hUserLastTurnerId, voice::kKiller);
    co_await engine::WaitSeconds{0.3};
    Board().ResetAndReadyForViteA2(0, false);
    if (iAm(Party::assign))
        Board().ManageActionController(Panel::KillerCrossPlay);
    else if (myTurn())
        Board().ManageActionController(Panel::DecisionOnYou);
    else
        Board().ManageActionController(Panel::KillerChallanger);
    co_await engine::WaitSeconds{0.5};
}

// The target accepts the loss without a challenge. The board is opened again with the Wait panel
// for everyone, and after a short pause OweCard replaces that panel on the target's client with
// the card choice.
engine::Routine GameManager::a2_ok() {
    Sounder().PlaySoundEffect(effect::kAnnounce);
    UnPackAndCleanPopUp();
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
    Board().ManageActionController(Panel::Wait);
    Sounder().playSoundTwoFactor(state_.hUserAssign, voice::kAccept);
    co_await engine::WaitSeconds{0.3};
    Board().ResetAndReadyForViteA2(4, false);
    // Must follow the Wait panel set above: in the reverse order the target's card choice would be
    // covered by it.
    OweCard(Party::assign, TypeOfDelete::a2_accept);
    co_await engine::WaitSeconds{0.5};
}

// The target has answered with a shahdokht claim, so the roles turn: the assign party now awaits
// the decision, and the others, the killer's player included, may challenge it. The true argument
// tells the board to build with the block.
engine::Routine GameManager::WeHaveChallengeKillerAndSHahdokht_a8_NewUI() {
    OpenBoard();
    Sounder().playSound(voice::kInviteChallenge);
    co_await engine::WaitSeconds{0.3};
    Board().ResetAndReadyForViteA2(0, true);
    Board().ManageActionController(iAm(Party::assign) ? Panel::DecisionOnYou
                                                      : Panel::HaveShahdokhtChallenger);
    co_await engine::WaitSeconds{0.1};
}

// Shows two losses that arrive in one state, the challenger's and the target's, and has to work
// out which card belongs to whom. Ids, hands and the old face-up cards are copied before the
// unpacking, because the comparison needs both sides.
engine::Routine GameManager::a6_2_e_Accur() {
    const std::string challenger = state_.hUserChallenger;
    const std::string target = state_.hUserAssign;
    const std::string oldFaceUp = state_.frontCart;
    const auto challengerHand = state_.cartInHandUser(challenger);
    const auto targetHand = state_.cartInHandUser(target);
    UnPackGameState();
    // Both losses came together: a hand in clear tells its own card, and the other
    // loss is the other card that turned face up.
    std::vector<std::string> added = FaceUpCardsAddedSince(oldFaceUp, state_);
    // Finds one player's lost role and takes the matching card out of added, so that the second
    // call cannot use it again. The result therefore depends on the order of the two calls.
    auto roleOf = [&](const std::string& userId, const std::vector<std::string>& kept) {
        std::string role = WhatsCartDeleted(state_, userId, kept);
        // An empty hand, or one whose first entry is no card id, cannot be compared card by card,
        // so it counts as masked and takes the first face-up card still left.
        const bool masked = kept.empty() || !IsCardId(kept[0]);
        if (masked && !added.empty()) {
            role = RoleCodeOfCard(added.front());
            added.erase(added.begin());
        } else {
            for (auto it = added.begin(); it != added.end(); ++it)
                if (RoleCodeOfCard(*it) == role) {
                    // Just one card is removed, even if both players lost the same role. With two
                    // cards of that role in added, the second stays for the other player.
                    added.erase(it);
                    break;
                }
        }
        return role;
    };
    // The hand in clear goes first. Suppose added holds the challenger's card and then the
    // target's, and only the challenger's hand is in clear: the challenger's card is removed by
    // role and the masked target gets the other. The target going first would take the
    // challenger's card.
    const bool challengerInClear = !challengerHand.empty() && IsCardId(challengerHand[0]);
    std::string challengerRole, targetRole;
    if (challengerInClear) {
        challengerRole = roleOf(challenger, challengerHand);
        targetRole = roleOf(target, targetHand);
    } else {
        targetRole = roleOf(target, targetHand);
        challengerRole = roleOf(challenger, challengerHand);
    }
    Board().setCartDeletedAndShowIt(challenger, challengerRole);
    co_await engine::WaitSeconds{1};
    Board().setCartDeletedAndShowIt(target, targetRole);
    co_await engine::WaitSeconds{5};
    ResetAndReadyForNewState();
}

// Shows a verdict that puts the target out of play. With blockChallenged the target's shahdokht
// claim was caught; without it the killer claim was proved. No card is asked for, since the loss
// has already arrived with the state.
engine::Routine GameManager::LostWholeHand(bool blockChallenged) {
    const std::string target = state_.hUserAssign;
    // Copied before the unpacking, as the role of a single lost card is found by comparing this
    // hand with the new state.
    const auto kept = state_.cartInHandUser(target);
    UnPackGameState();
    const std::string role = WhatsCartDeleted(state_, target, kept);
    const auto lost = protocol::SplitFields(state_.deleteCarts, ',');
    // Two valid card ids in deleteCarts mean that both cards went at once, and both are shown. One
    // id, or a field that is no card id, falls back to the single role worked out above.
    const bool doubleLoss = lost.size() == 2 && IsCardId(lost[0]) && IsCardId(lost[1]);
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
    Board().ManageActionController(Panel::Wait);
    Sounder().playSoundTwoFactor(state_.hUserChallenger, voice::kResultChallenge);
    Sounder().PlaySoundEffect(effect::kAnnounce);
    // The reveal takes the truth of the claim on the board: false for the caught block, true for
    // the proved killer. VerdictSound below gets !blockChallenged, which is the same value in both
    // cases.
    if (blockChallenged) {
        Board().ResetAndReadyForViteA2(2, true);
        Board().onKillerWeHaveChallangerShahdokht(false);
    } else {
        Board().ResetAndReadyForViteA2(1, false);
        Board().onKillerWeHaveChallangerKiller(true);
    }
    co_await engine::WaitSeconds{blockChallenged ? 4.0 : 5.0};
    VerdictSound(!blockChallenged);
    co_await engine::WaitSeconds{5};
    // The display waits until the verdict has been heard, so 9 seconds pass for a challenged block
    // and 10 for a challenged killer claim.
    if (doubleLoss) {
        Sounder().playSoundDeleteAfter(target, card_loss_line::kWholeHand);
        Board().setCartDubleDelete(target, lost);
    } else {
        Sounder().playSoundDeleteAfter(target, card_loss_line::kOut);
        Board().setCartDeletedAndShowIt(target, role);
    }
    co_await engine::WaitSeconds{0.3};
}

std::span<const GameManager::GameCodeRow> GameManager::killerRows() {
    static const GameCodeRow rows[] = {
        {NetMsg_Main::a2, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.VoteAllUserForA2_NewUI()); }},
        {NetMsg_Main::a2_accept, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::assign, true));
         }},
        {NetMsg_Main::a5, false,
         [](GameManager& g, const std::string&) {
             // The killer claim is caught, so the acting player owes the card; the a5_e row shows
             // it.
             g.startRoutine(g.ReopenedBoardVerdict(
                 {.build = [](MatchBoard& b) { b.ResetAndReadyForViteA2(1, false); },
                  .reveal = &MatchBoard::onKillerWeHaveChallangerKiller,
                  .claimProved = false,
                  .owing = Party::acting,
                  .owed = TypeOfDelete::a5}));
         }},
        {NetMsg_Main::a5_e, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::acting, false));
         }},
        {NetMsg_Main::a6_1, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.LostWholeHand(false)); }},
        {NetMsg_Main::a6_2, false,
         [](GameManager& g, const std::string&) {
             // The one verdict here with two debts: the killer claim is proved, so the target owes
             // a6_2_A for the action and the challenger owes a6_2_C for the failed challenge. The
             // a6_2_e row then shows both losses together.
             g.startRoutine(g.ReopenedBoardVerdict(
                 {.build = [](MatchBoard& b) { b.ResetAndReadyForViteA2(1, false); },
                  .reveal = &MatchBoard::onKillerWeHaveChallangerKiller,
                  .claimProved = true,
                  .owing = Party::assign,
                  .owed = TypeOfDelete::a6_2_A,
                  .owing2 = Party::challenger,
                  .owed2 = TypeOfDelete::a6_2_C}));
         }},
        {NetMsg_Main::a6_2_e, true,
         [](GameManager& g, const std::string&) { g.startRoutine(g.a6_2_e_Accur()); }},
        {NetMsg_Main::a8, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.WeHaveChallengeKillerAndSHahdokht_a8_NewUI());
         }},
        {NetMsg_Main::a9, false,
         [](GameManager& g, const std::string&) {
             // Redrawn before the voice, so the last turner named is the one in the new state.
             g.ResetAndReadyForNewState();
             Sounder().playSoundTwoFactor(g.state_.hUserLastTurnerId, voice::kAccept);
         }},
        {NetMsg_Main::a11, false,
         [](GameManager& g, const std::string&) {
             // The shahdokht block is proved and the challenger pays. The first wait is 4 seconds,
             // as in LostWholeHand when the block is challenged.
             g.startRoutine(g.ReopenedBoardVerdict(
                 {.build = [](MatchBoard& b) { b.ResetAndReadyForViteA2(2, true); },
                  .reveal = &MatchBoard::onKillerWeHaveChallangerShahdokht,
                  .claimProved = true,
                  .firstWait = 4,
                  .owing = Party::challenger,
                  .owed = TypeOfDelete::a11}));
         }},
        {NetMsg_Main::a11_e, true,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.CardLossDisplay(Party::challenger, false));
         }},
        {NetMsg_Main::a12, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.LostWholeHand(true)); }},
        {NetMsg_Main::a2_ok, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.a2_ok()); }},
    };
    return rows;
}

}  // namespace match
