// Reactions to the strako codes: the hit on the target (801) and the card it lost (802).
#include "client/match/game_manager.h"

namespace match {

using client::TypeOfDelete;
using protocol::NetMsg_Main;
using Panel = TypeOfActionController;

engine::Routine GameManager::UserAssignMustRemoveOneCart_Strako2_NewUI() {
    Sounder().PlaySoundEffect(effect::kAnnounce);
    UnPackAndCleanPopUp();
    ShowPopupType(PopupType::decisionBoard);
    _gameManagerUIHelper.ResetType12();
    Board().ManageActionController(Panel::Wait);
    Sounder().playSound(voice::kBeforeStrako);
    Sounder().PlaySoundEffect(effect::kAnnounce);
    Board().ResetAndReadyForStrako(false);
    co_await engine::WaitSeconds{0.5};
    co_await engine::WaitSeconds{4};
    Sounder().PlaySoundEffect(effect::kStrakoHit);
    Board().ResetAndReadyForStrako(true);
    OweCard(Party::assign, TypeOfDelete::strako2);
    co_await engine::WaitSeconds{0.5};
}

engine::Routine GameManager::strako_EndAccure() {
    Sounder().playSound(voice::kAfterStrako);
    co_await engine::WaitSeconds{2};
    // The target's id and hand are copied out before UnPackGameState, so that AnnounceLostCard
    // works from the values held before the unpack, whatever state_ holds afterwards.
    const std::string target = state_.hUserAssign;
    const auto kept = state_.cartInHandUser(target);
    UnPackGameState();
    AnnounceLostCard(target, kept);
    co_await engine::WaitSeconds{5};
    ResetAndReadyForNewState();
}

std::span<const GameManager::GameCodeRow> GameManager::strakoRows() {
    // Static storage keeps the returned span valid after the call. The lambdas capture nothing and
    // take the manager as an argument, so one table can serve any instance.
    static const GameCodeRow rows[] = {
        {NetMsg_Main::strako2, false,
         [](GameManager& g, const std::string&) {
             g.startRoutine(g.UserAssignMustRemoveOneCart_Strako2_NewUI());
         }},
        {NetMsg_Main::strako_End, false,
         [](GameManager& g, const std::string&) { g.startRoutine(g.strako_EndAccure()); }},
    };
    return rows;
}

}  // namespace match
