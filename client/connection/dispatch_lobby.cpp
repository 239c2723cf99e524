// Rows of the lobby that need no scene but the home screen: notices, news, the
// come-back notification, friend-room creation and invitations, and the scene
// changes that a room or a match brings.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "client/net/scene_registry.h"
#include "engine/random.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

// Looked up on each call because the scene can come and go; the result may be null.
HomeSceneManager* homeScene() {
    return SceneRegistry<HomeSceneManager>::Instance();
}

}  // namespace

// Rows tied to `home` use `homeScene()` without a null check and rely on the slot to drop messages
// while that scene is not loaded. Rows marked `kAnyScene` have no such guarantee and must test the
// pointer themselves. Keep the two in step when changing a row's scene.
std::vector<DispatchRow> Connection::lobbyRows() {
    using protocol::code;
    const SceneSlot home = SceneOf<HomeSceneManager>(kHomeSceneName);
    return {
        {code(NetMsg_Main::gameInitFromServer), kAnyScene,
         [this](const Net_Message& m) {
             startRoutine(startGameInitUIWithData(m.data.value_or("")));
         }},
        {code(NetMsg_Main::ReconnectToGame), kAnyScene,
         [this](const Net_Message& m) { startRoutine(ReconnectToGame(m.data.value_or(""))); }},
        {code(NetMsg_Main::GameNotStart), kAnyScene,
         [this](const Net_Message& m) { startRoutine(GameNotStart(m.data.value_or(""))); }},
        {code(NetMsg_Main::ReadyCloseRoomAndResetServer), kAnyScene,
         [this](const Net_Message& m) {
             startRoutine(ReadyCloseRoomAndResetServer(m.data.value_or("")));
         }},
        {code(NetMsg_Main::onlyRoomID), kAnyScene,
         [this](const Net_Message& m) { roomId = m.data.value_or(""); }},

        {code(NetMsg_Main::linkTutorial), kAnyScene,
         [this](const Net_Message& m) { OpenUrl(m.data.value_or("")); }},
        {code(NetMsg_Main::haveMessage), kAnyScene,
         [this](const Net_Message& m) { SetNewMessage(m.data.value_or("")); }},
        {code(NetMsg_Main::checkNews), kAnyScene,
         [this](const Net_Message& m) { readNews(m.data.value_or("")); }},
        {code(NetMsg_Main::canNotifBack), kAnyScene,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             // Everything except "0" schedules a notification, missing data included; the value
             // also picks the title.
             if (data != "0")
                 scheduleComeBackNotification(data);
         }},

        {code(NetMsg_Main::getPrizeStatus), kAnyScene,
         [this](const Net_Message& m) {
             // Ends the waiting state first, so it is lifted even if the player has left the home
             // scene.
             Waiting(false);
             if (auto* scene = homeScene())
                 scene->HandlePrizeList(m.data.value_or(""));
         }},
        {code(NetMsg_Main::createFriendRoom), home,
         [this](const Net_Message& m) {
             const auto fields = SplitFields(m.data.value_or(""), ',');
             if (fields.size() < 2)
                 return;
             // Both ids are stored before `RoomCreated()` so the scene can already read them.
             // "812,45" gives room 812 with owner 45.
             roomId = fields[0];
             roomIdOwner = fields[1];
             homeScene()->RoomCreated();
         }},
        {code(NetMsg_Main::youInvitedForGame), kAnyScene,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             const auto count = ParseInt32(data);
             if (!count)
                 return;
             // The count is kept in any scene, because `FriendRoomEnded` later lowers it. The home
             // scene, if present, gets the original text, not the parsed number.
             partyInvitedYouCount = *count;
             if (auto* scene = homeScene())
                 scene->SetCountInvited(data);
         }},
        {code(NetMsg_Main::getInviteParty), home,
         [](const Net_Message& m) { homeScene()->HandleDataInviteParty(m.data.value_or("")); }},
        {code(NetMsg_Main::getMyDailyPrize), home,
         [](const Net_Message& m) { homeScene()->ReadyMyDailyPrize(m.data.value_or("")); }},
    };
}

// Fields, split by '|': title, body, image address, button text, button link, news id. With fewer
// than six the item is ignored and the news panel stays as it was.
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
        // Recorded on arrival, before the panel is filled, not when the player opens the news.
        keyValueStore().SetInt(key, 1);
    }
    sNewsStatus = true;
    ui.news.title = fields[0];
    // `size()` counts bytes, not letters: a text of three bytes or fewer means no button, while
    // two Persian letters in UTF-8 already take four.
    if (fields[3].size() > 3) {
        ui.news.buttonVisible = true;
        ui.news.buttonText = fields[3];
        sNewsBtnLink = fields[4];
    }
    // The panel shows either text or an image. An address under four bytes selects the text;
    // otherwise the body field is not used.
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
    // The upper bound must be exclusive, as the index below also requires. The delay is therefore
    // 6, 7 or 8 hours: 21600, 25200 or 28800 seconds.
    notification.delaySeconds = random().range(6, 9) * 3600;
    // With an empty list there is no valid index, so the text keeps its default.
    if (!notif.empty())
        notification.text = notif[static_cast<std::size_t>(
            random().range(0, static_cast<std::int64_t>(notif.size())))];
    notification.title = data == "1" ? "استراکو آنلاین" : "دعوت به بازی استراکو آنلاین";
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    ScheduleNotification(notification);
}

}  // namespace client
