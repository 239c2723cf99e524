// Rows of the account: the three account parts and the replies that change the
// balance, the name or what the account owns.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/connection/text_fields.h"
#include "client/net/scene_registry.h"
#include "engine/random.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

/// Marks every element whose id is in `ids` as bought; marks are never cleared.
template <class Element>
void markBought(std::vector<Element>& list, const std::vector<std::int32_t>& ids) {
    for (auto& element : list) {
        for (const auto bought : ids) {
            if (element.id == bought)
                element.isBuy = true;
        }
    }
}

// Checks the number but lets callers keep the text, since `coin`, `cup` and `xp` are stored as
// strings.
bool isInteger(const std::string& text) {
    return ParseInt64(text).has_value();
}

}  // namespace

// Each row pairs a message code and a scene condition with a handler. The handlers capture `this`,
// so the returned rows must not outlive the connection.
std::vector<DispatchRow> Connection::accountRows() {
    using protocol::code;
    return {
        {code(NetMsg_Main::sendUserDetailsAcc), kAnyScene,
         [this](const Net_Message& m) { readAccountPart(m); }},
        {code(NetMsg_Main::ClientUpdateLocalCoin), kAnyScene,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             // Checked before the assignment, so a malformed reply leaves the last good balance in
             // place.
             if (!isInteger(data))
                 return;
             coin = data;
             // The balance is stored even when no user box exists; only the animation depends on
             // one.
             if (auto* box = SceneRegistry<UserBoxView>::Instance())
                 box->ChangeCoinAni();
         }},
        {code(NetMsg_Main::ChangeUserName), kAnyScene,
         [this](const Net_Message& m) {
             const auto fields = SplitFields(m.data.value_or(""), ',');
             if (fields.size() < 2)
                 return;
             const std::string& status = fields[1];
             // The reply is name, then status. "nova,1" renames the player, while "nova,-1"
             // (unsuitable name) and "nova,2" (already registered to this player) only show a
             // notice and leave `userName` alone. Other statuses are ignored.
             if (status == "1") {
                 userName = fields[0];
                 SetNewMessage("نام شما با موفقیت تغییر کرد");
             } else if (status == "-1") {
                 SetNewMessage("نام نامناسب است و ثبت نشد.");
             } else if (status == "2") {
                 SetNewMessage("این نام برای شما ثبت شده است.");
             }
         }},
        {code(NetMsg_Main::updateMiniUserBox), kAnyScene,
         [this](const Net_Message& m) {
             const auto fields = SplitFields(m.data.value_or(""), ',');
             // All three numbers must parse before one is stored, so "1200,35,abc" changes nothing
             // and the box cannot show a mix of old and new values.
             if (fields.size() < 3 || !isInteger(fields[0]) || !isInteger(fields[1]) ||
                 !isInteger(fields[2]))
                 return;
             coin = fields[0];
             cup = fields[1];
             xp = fields[2];
             if (auto* box = SceneRegistry<UserBoxView>::Instance())
                 box->init();
         }},
        {code(NetMsg_Main::GetUserEnBought), kAnyScene,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             if (data.empty())
                 return;  // the account owns none
             // The ids are parsed as a whole list: if that fails, no element is marked.
             if (const auto ids = ParseInt32List(SplitFields(data, ',')))
                 markBought(enList, *ids);
         }},
        {code(NetMsg_Main::updateStickerList), kAnyScene,
         [this](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             if (data.empty())
                 return;
             // Adds to the marks that account part 3 sets on the same `sticker` list; neither
             // reply removes the other's.
             if (const auto ids = ParseInt32List(SplitFields(data, ',')))
                 markBought(sticker, *ids);
         }},
        {code(NetMsg_Main::canrate), kAnyScene,
         [this](const Net_Message& m) {
             // Only "1" has an effect. Any other answer leaves the flag as it was rather than
             // clearing it.
             if (m.data.value_or("") == "1")
                 canRate = true;
         }},
        {code(NetMsg_Main::canDailyGift), kAnyScene,
         [this](const Net_Message& m) {
             if (m.data.value_or("") == "1")
                 canDailyGift = true;
         }},
    };
}

// `handler` selects the part. Each part checks its fields before it touches any state, so a
// rejected part leaves the loading indicator and the account unchanged. Nothing here records which
// parts have arrived: part 3 alone triggers the move to the next scene.
void Connection::readAccountPart(const Net_Message& message) {
    const auto fields = SplitFields(message.data.value_or(""), ',');
    switch (message.handler) {
        case 1: {
            if (fields.size() < 5 || !isInteger(fields[3]) || !isInteger(fields[4]))
                return;
            Loading(false);
            id = fields[0];
            userName = fields[1];
            selectedAvatar = fields[2];
            cup = fields[3];
            xp = fields[4];
            // The bar gets a slightly random value: a `unit()` of 0.5 gives 0.55 + 0.05 = 0.60
            // here and 0.90 in part 2.
            if (auto* login = loginSceneFoundAtStart())
                login->SetLoad(static_cast<float>(0.55 + 0.1 * random().unit()));
            return;
        }
        case 2: {
            if (fields.size() < 4)
                return;
            const auto activeVip = ParseInt32(fields[1]);
            // The end date only means something while VIP is on: an account that never
            // had VIP comes with an empty one, and its balance must still arrive.
            const auto expiry = ParseInt64(fields[2]);
            // "500,0,,x" is accepted because the empty date is irrelevant with VIP off; "500,1,,x"
            // is rejected as a whole, balance included.
            if (!isInteger(fields[0]) || !activeVip || (*activeVip == 1 && !expiry))
                return;
            Loading(false);
            if (auto* login = loginSceneFoundAtStart())
                login->SetLoad(static_cast<float>(0.85 + 0.1 * random().unit()));
            // Copied before the assignments below overwrite them; the wheel needs the earlier
            // values to tell what changed.
            const std::string coinsBefore = coin, vipDateBefore = vipDate;
            const int vipBefore = vip;
            coin = fields[0];
            vip = *activeVip;
            vipDate = fields[2];
            // While the clock is still "0" no expiry is found.
            if (vip == 1 && *expiry < ParseInt64(serverUnixTime).value_or(0)) {
                // Runs while `vip` is still 1; the flag drops only afterwards.
                ChangeExpiretVip();
                vip = 0;
            }
            wheelDate = fields[3];
            // What the wheel's prize changed is shown by the wheel, while it is open.
            if (auto* wheel = SceneRegistry<WheelSceneManager>::Instance())
                wheel->MoneyDetailsArrived(coinsBefore, vipBefore, vipDateBefore);
            return;
        }
        case 3: {
            if (fields.size() < 9)
                return;
            const auto environment = ParseInt32(fields[6]);
            // Starts as a present but empty list, so an empty field means no stickers. Only a list
            // that fails to parse becomes `nullopt` and rejects the part.
            std::optional<std::vector<std::int32_t>> stickers{std::in_place};
            if (!fields[7].empty())
                stickers = ParseInt32List(SplitFields(fields[7], '|'));
            if (!environment || !stickers)
                return;
            Loading(false);
            selectedModelCart = fields[0];
            selectedBackCart = fields[1];
            enSelected = *environment;
            markBought(sticker, *stickers);
            if (fields[8] == "1")
                ReportBugStatus = true;
            // After a login sent again on a reconnect the player stays where they are;
            // only the login scene moves on to the home scene.
            const bool stayInPlace =
                reloginAfterReconnect_ && SceneRegistry<LoginSceneManager>::Instance() == nullptr;
            // The flag covers one login only. Left set, it would hold back `OpenNext` on a later
            // login completed outside the login scene.
            reloginAfterReconnect_ = false;
            if (!stayInPlace)
                startRoutine(OpenNext());
            return;
        }
        default:
            return;
    }
}

}  // namespace client
