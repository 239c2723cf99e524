// Rows of the login: the version check, the SMS steps, the stored login, the
// connection test.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "client/net/scene_registry.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

LoginSceneManager* loginScene() {
    return SceneRegistry<LoginSceneManager>::Instance();
}

}  // namespace

// Rows tied to `login` may use `loginScene()` directly, since they run only while that scene is
// loaded. The `kAnyScene` rows have to check it for null.
std::vector<DispatchRow> Connection::loginRows() {
    using protocol::code;
    const SceneSlot login = SceneOf<LoginSceneManager>(kLoginSceneName);
    return {
        {code(NetMsg_Main::checkUpdate), login,
         [this](const Net_Message& m) { readVersionReply(m.data.value_or("")); }},
        {code(NetMsg_Main::sendsms), kAnyScene,
         [this](const Net_Message& m) {
             // Ends the waiting state for both outcomes; anything but "1", missing data included,
             // counts as not sent.
             Waiting(false);
             if (m.data.value_or("") == "1") {
                 if (auto* scene = loginScene())
                     scene->ReadyForInsertCode();
             } else {
                 SetNewMessage("متاسفانه پیامک ارسال نشد، دقایقی دیگر تلاش کنید");
                 if (auto* scene = loginScene())
                     scene->SmsNotSent();
             }
         }},
        {code(NetMsg_Main::VerifySmsCode), login,
         [](const Net_Message& m) {
             loginScene()->VerifyCodeFunctionFromServer(m.data.value_or(""));
         }},
        {code(NetMsg_Main::clientWantEvaluationLoginData), kAnyScene,
         [this](const Net_Message&) {
             // Any answer ends a login sent again after a reconnect.
             reloginAfterReconnect_ = false;
             // Outside the login scene the handler stops here, before the stored login is erased,
             // so a player elsewhere keeps their credentials and sees no notice.
             auto* scene = loginScene();
             if (scene == nullptr)
                 return;
             Loading(false);
             // The login flag, phone number and device id are reset together, before the scene is
             // told, so it finds no half-valid stored login.
             keyValueStore().SetInt(kLoginKey, 0);
             keyValueStore().SetString(kPhoneNumberKey, "");
             keyValueStore().SetString(kDeviceIdKey, "");
             SetNewMessage("نیازمند ورود مجدد به بازی هستید");
             scene->LoginFailedEvaluationAgain();
         }},
        {code(NetMsg_Main::testConnection), login,
         [](const Net_Message& m) { loginScene()->HandleTestConnection(m.data.value_or("")); }},
    };
}

void Connection::readVersionReply(const std::string& data) {
    const auto fields = SplitFields(data, ';');
    const auto minimum = ParseInt32(fields[0]);
    const auto ours = ParseInt32(serverData.gameVersion);
    if (fields.size() < 2 || !minimum || !ours)
        return;
    // Set only once both versions have parsed, and for either outcome: it means the check was
    // answered, not that the version passed.
    checkUpdate = true;
    Waiting(false);
    // Compared as numbers, so 9 is below 10. Equal versions pass: with a minimum of 12, version 12
    // continues and 11 must update.
    if (*ours < *minimum) {
        needForcedUpdate = true;
        Loading(false);
        if (auto* login = loginScene())
            login->ForcedUpdate(fields[1]);
    } else {
        needForcedUpdate = false;
        if (auto* login = loginScene())
            login->VersionAccepted();
        // Started only for an accepted version, even if the login scene has gone by then.
        startRoutine(IncomeManagerStart());
    }
}

}  // namespace client
