// Rows of the lobby that need no scene but the home screen: notices, news, the
// come-back notification, friend-room creation and invitations, and the scene
// changes that a room or a match brings.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/scene_registry.h"
#include "client/connection/text_fields.h"
#include "engine/random.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

HomeSceneManager* homeScene() {
    return SceneRegistry<HomeSceneManager>::Instance();
}

}  // namespace

void Connection::addLobbyRows() {
    auto row = [this](NetMsg_Main code, Row handler) {
        SetDispatchRow(protocol::code(code), std::move(handler));
    };

    row(NetMsg_Main::gameInitFromServer, [this](const Net_Message& m) {
        startRoutine(startGameInitUIWithData(m.data.value_or("")));
    });
    row(NetMsg_Main::ReconnectToGame,
        [this](const Net_Message& m) { startRoutine(ReconnectToGame(m.data.value_or(""))); });
    row(NetMsg_Main::GameNotStart,
        [this](const Net_Message& m) { startRoutine(GameNotStart(m.data.value_or(""))); });
    row(NetMsg_Main::ReadyCloseRoomAndResetServer, [this](const Net_Message& m) {
        startRoutine(ReadyCloseRoomAndResetServer(m.data.value_or("")));
    });
    row(NetMsg_Main::onlyRoomID, [this](const Net_Message& m) { roomId = m.data.value_or(""); });

    row(NetMsg_Main::linkTutorial, [this](const Net_Message& m) { OpenUrl(m.data.value_or("")); });
    row(NetMsg_Main::haveMessage,
        [this](const Net_Message& m) { SetNewMessage(m.data.value_or("")); });
    row(NetMsg_Main::checkNews, [this](const Net_Message& m) { readNews(m.data.value_or("")); });
    row(NetMsg_Main::canNotifBack, [this](const Net_Message& m) {
        const std::string data = m.data.value_or("");
        if (data != "0")
            scheduleComeBackNotification(data);
    });

    row(NetMsg_Main::getPrizeStatus, [this](const Net_Message& m) {
        Waiting(false);
        if (auto* home = homeScene())
            home->HandlePrizeList(m.data.value_or(""));
    });
    row(NetMsg_Main::createFriendRoom, [this](const Net_Message& m) {
        auto* home = homeScene();
        const auto fields = SplitFields(m.data.value_or(""), ',');
        if (home == nullptr || fields.size() < 2)
            return;
        roomId = fields[0];
        roomIdOwner = fields[1];
        home->RoomCreated();
    });
    row(NetMsg_Main::youInvitedForGame, [this](const Net_Message& m) {
        const std::string data = m.data.value_or("");
        const auto count = ParseInt32(data);
        if (!count)
            return;
        partyInvitedYouCount = *count;
        if (auto* home = homeScene())
            home->SetCountInvited(data);
    });
    row(NetMsg_Main::getInviteParty, [](const Net_Message& m) {
        if (auto* home = homeScene())
            home->HandleDataInviteParty(m.data.value_or(""));
    });
    row(NetMsg_Main::getMyDailyPrize, [](const Net_Message& m) {
        if (auto* home = homeScene())
            home->ReadyMyDailyPrize(m.data.value_or(""));
    });
}

void Connection::readNews(const std::string& data) {
    const auto fields = SplitFields(data, '|');
    if (fields.size() < 6)
        return;
    const std::string& newsId = fields[5];
    // A one-character id marks an item shown at every start; others once per device.
    if (newsId.size() >= 2) {
        const std::string key = kNewsShownKeyPrefix + newsId;
        if (keyValueStore().GetInt(key) != 0)
            return;
        keyValueStore().SetInt(key, 1);
    }
    sNewsStatus = true;
    ui.news.title = fields[0];
    if (fields[3].size() > 3) {
        ui.news.buttonVisible = true;
        ui.news.buttonText = fields[3];
        sNewsBtnLink = fields[4];
    }
    if (fields[2].size() < 4) {
        ui.news.imageVisible = false;
        ui.news.bodyVisible = true;
        ui.news.body = fields[1];
    } else {
        ui.news.bodyVisible = false;
        ui.news.imageVisible = true;
        ui.news.imageUrl = fields[2];
    }
}

void Connection::scheduleComeBackNotification(const std::string& data) {
    LocalNotification notification;
    notification.delayHours = static_cast<int>(random().range(6, 9));
    if (!notif.empty())
        notification.text = notif[static_cast<std::size_t>(
            random().range(0, static_cast<std::int64_t>(notif.size())))];
    notification.title = data == "1" ? "استراکو آنلاین" : "دعوت به بازی استراکو آنلاین";
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    if (settings_.scheduleNotification)
        settings_.scheduleNotification(notification);
}

}  // namespace client
