// The timed routines of the connection. They run on the connection object, so a
// routine started in one scene finishes in another.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "client/net/scene_registry.h"
#include "engine/engine.h"
#include "protocol/message_codes.h"

namespace client {

using engine::WaitSeconds;

// Waits a second, then chooses between logging in again and showing the rules. The choice rests on
// the stored flag alone: 1 means a login is kept, while the 0 that `ExitAccount` writes leads to
// the music and `ReadyRule`. The scene manager is looked up only after the wait and may be gone by
// then, so each use of it is guarded.
engine::Routine Connection::IncomeManagerStart() {
    co_await WaitSeconds{1};
    if (!connectedToServer)
        co_return;  // the login scene's connection error box covers this case
    if (keyValueStore().GetInt(kLoginKey) == 1) {
        if (auto* login = SceneRegistry<LoginSceneManager>::Instance())
            login->ShowLoadingPanel();
        Net_Message message;
        message.oprator = protocol::code(protocol::NetMsg_Main::clientWantEvaluationLoginData);
        // Device id first, then phone number, joined by one comma.
        message.data = keyValueStore().GetString(kDeviceIdKey) + "," +
                       keyValueStore().GetString(kPhoneNumberKey);
        // Through the registered object, so the account reaches the one that stays.
        Connection* sender = Instance() != nullptr ? Instance() : this;
        sender->SendPacketToServer(std::move(message));
    } else {
        PlayAudio();
        if (auto* login = SceneRegistry<LoginSceneManager>::Instance())
            login->ReadyRule();
    }
}

// The update flag is read after the wait, so one set during that second still keeps the home scene
// from loading.
engine::Routine Connection::OpenNext() {
    co_await WaitSeconds{1};
    if (!needForcedUpdate)
        engine().loadScene(kHomeSceneName);
}

// The start data is stored before the load is asked for, so it is already in `GameInit` when the
// game scene comes up.
engine::Routine Connection::startGameInitUIWithData(std::string data) {
    GameInit = std::move(data);
    engine().loadScene(kGameSceneName);
    co_await WaitSeconds{1};
}

engine::Routine Connection::ReconnectToGame(std::string data) {
    isReconnected = true;
    roomId = std::move(data);
    Waiting(true);
    co_await WaitSeconds{6};
    Waiting(false);
}

engine::Routine Connection::GameNotStart(std::string data) {
    const auto fields = SplitFields(data, ',');
    // With "0,12" the first field picks the notice and "12" is the room meant. Without a second
    // field the id is empty and matches only when the player has no room.
    const std::string messageRoomId = fields.size() > 1 ? fields[1] : std::string();
    SetNewMessage(fields[0] == "0"
                      ? "به دلیل عدم اتصال یک بازیکن، بازی ایجاد نشد و سکه ورودی از شما کسر نشد."
                      : "به دلیل عدم اتصال شما به بازی،بازی 'قبلی' شکل نگرفت.");
    co_await WaitSeconds{3};
    // Compared after the wait: a player who has moved to another room in those three seconds keeps
    // that room and its start data, and no scene is loaded.
    if (roomId == messageRoomId) {
        roomId.clear();
        GameInit.clear();
        engine().loadScene(kHomeSceneName);
    }
}

engine::Routine Connection::ReadyCloseRoomAndResetServer(std::string data) {
    SetNewMessage(data == "1"   ? "بازی متوقف شد.هزینه شروع بازی به حساب شما برگشت داده شد."
                  : data == "2" ? "بازی ایجاد نشد."
                                : "بازی متوقف شد.");
    // Longer than the 2.4 s a toast takes, so the notice has run its course before the scene
    // changes.
    co_await WaitSeconds{4};
    engine().loadScene(kHomeSceneName);
}

engine::Routine Connection::handleMessager(std::string notice) {
    if (ui.toast.visible)
        co_return;  // dropped, not queued
    // This toast's own number, checked after every wait. If it is 5 and `CleanScreen` raises the
    // counter to 6, the routine ends at its next wake-up without touching `ui.toast`, which may by
    // then belong to a newer notice.
    const std::uint64_t mine = ++toastGeneration_;
    ui.toast.visible = true;
    ui.toast.trigger = "show";
    if (uiHooks.toastStarted)
        uiHooks.toastStarted(notice);
    // Moved only after the hook has read it.
    ui.toast.text = std::move(notice);
    co_await WaitSeconds{2};
    if (mine != toastGeneration_)
        co_return;
    ui.toast.trigger = "hide";
    co_await WaitSeconds{0.2};
    if (mine != toastGeneration_)
        co_return;
    ui.toast.trigger = "idle";
    co_await WaitSeconds{0.2};
    if (mine != toastGeneration_)
        co_return;
    // Cleared last, so notices asked for during the hide and idle steps are dropped too: 2 + 0.2 +
    // 0.2 = 2.4 s.
    ui.toast.visible = false;
}

}  // namespace client
