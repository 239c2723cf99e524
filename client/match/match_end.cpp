// The end of a match for the local player: out (the loser pop-up and its rewards),
// the winner, who won, leaving, and the report of a seat's name.
#include "client/match/game_manager.h"

#include "engine/engine.h"

#include "protocol/fields.h"

namespace match {

void GameManager::CheckLose() {
    for (const SeatRecord& record : state_.records)
        if (record.userId == connection_->id && record.status == SeatStatus::out)
            YouLose();
}

void GameManager::YouLose() {
    // This test must come before lose_ is set below: the effect plays on the first loss and stays
    // quiet when CheckLose calls again with lose_ already true.
    if (!lose_)
        Sounder().PlaySoundEffect(effect::kYouLose);
    popups_.buttonBox = false;
    lose_ = true;
    CleanPopUp();
}

std::string GameManager::GetMyXpInThisGame() const {
    const SeatRecord* own = state_.Record(connection_->id);
    return own == nullptr ? std::string() : std::to_string(own->field8);
}

void GameManager::ReadyLoserPopUp() {
    popups_.xpRewardLoser = GetMyXpInThisGame();
    const auto& types = connection_->types;
    if (types.empty())
        return;
    // The first type stands in when no id equals typeSelected, so the cup and coin texts are still
    // filled. The empty check above keeps types[0] valid.
    const client::TypeStruct* type = &types[0];
    for (const auto& candidate : types) {
        if (candidate.id == connection_->typeSelected) {
            type = &candidate;
            break;
        }
    }
    popups_.cupRewardLoser = std::to_string(twoPlayerInGame_ ? type->_2thCup : type->_3thCup);
    popups_.coinRewardLoser = std::to_string(twoPlayerInGame_ ? type->_2thCoin : type->_3thCoin);
}

engine::Routine GameManager::DisapearLoser() {
    co_await engine::WaitSeconds{10};
    // Only the panel flag drops and popups_.loser stays as it is. The screen draws the loser
    // pop-up only when both are set, so this alone hides it.
    popups_.panelloser = false;
}

void GameManager::YouLose2th() {
    CloseCommunicate();
    YouLose();
    startRoutine(ExitGame());
}

engine::Routine GameManager::ExitGame() {
    co_await engine::WaitSeconds{9};
    GoHome();
}

void GameManager::YouWin(const std::string& reward) {
    CloseCommunicate();
    popups_.buttonBox = false;
    CleanPopUp();
    // The fields are cup, coin and xp in that order: "30;200;15" fills all three, while "30;200"
    // leaves the xp text empty.
    const auto parts = protocol::SplitFields(reward, ';');
    popups_.cupReward = parts[0];
    popups_.coinReward = parts.size() > 1 ? parts[1] : std::string();
    popups_.xpReward = parts.size() > 2 ? parts[2] : std::string();
    // These two flags form a pair: an own win shows the logo and the rewards, and WinnerGame sets
    // them the other way round to name another player.
    popups_.logoWinner = true;
    popups_.userWinner = false;
    popups_.general[static_cast<std::size_t>(GeneralPopup::winner)] = true;
    Sounder().PlaySoundEffect(effect::kYouWin);
}

void GameManager::WinnerGame(const std::string& winnerId) {
    if (engine().activeScene().name() != client::kGameSceneName)
        return;
    CloseCommunicate();
    CleanPopUp();
    popups_.logoWinner = false;
    popups_.userWinner = true;
    // Without a record for winnerId the avatar, name and number keep their earlier values, and the
    // pop-up opens all the same.
    if (const SeatRecord* winner = state_.Record(winnerId)) {
        popups_.userWinnerAvatar = winner->avatar;
        popups_.userWinnerName = winner->userName;
        popups_.userWinnerNumber = state_.GetIndexOfUser(winnerId);
        popups_.userWinnerText = "برنده شد";
    }
    popups_.general[static_cast<std::size_t>(GeneralPopup::winner)] = true;
}

void GameManager::RemoveUserFromRoom() {
    // The message carries the room id and the player's id, joined by a comma, so it has to be
    // built before roomId is cleared.
    connection_->SendPacketToServer(protocol::MakeMessage(
        protocol::NetMsg_Main::RemoveMeFromRoom, connection_->roomId + "," + connection_->id));
    connection_->roomId.clear();
}

void GameManager::GoHome() {
    RemoveUserFromRoom();
    engine().loadScene(client::kHomeSceneName);
}

void GameManager::alertUserName(const std::string& userId) {
    userIDMustReport_ = userId;
    popups_.userAlertNameConfirm = true;
}

void GameManager::ConfirmAlertUserName() {
    // With no id held, no packet goes out, but the thanks still appear and the box closes.
    if (!userIDMustReport_.empty())
        connection_->SendPacketToServer(
            protocol::MakeMessage(protocol::NetMsg_Main::userInappropriateName, userIDMustReport_));
    connection_->SetNewMessage("از همکاری شما سپاسگزاریم");
    // Dropping the id keeps a second confirm from sending the same report again.
    userIDMustReport_.clear();
    popups_.userAlertNameConfirm = false;
}

}  // namespace match
