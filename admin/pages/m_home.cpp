/*
 * Builds the home page and turns its buttons into page changes. What the next page needs, a phone
 * number or a shop type, is first written to the connection, which that page reads after it opens.
 * The two counters start as dashes and are filled by ShowAlertNameCount() and
 * ShowGameOnlineCount() when answers arrive.
 */
#include "admin/pages/m_home.h"

#include "admin/connection/form_fields.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace admin {

namespace style = lobby::style;

void M_Home::awake() {
    // A refused registration ends here, before any widget exists, so the counters and the phone
    // field stay null.
    if (!RegisterPage<HomePage>(this, *this))
        return;
    buildFrame("مدیریت", false);
    ui::Widget& root = canvas().root();
    lobby::AddLabel(root, "AlertNameCaption", "نام های گزارش شده در انتظار", {700, 100, 420, 50},
                    style::kBodySize, style::kCream, ui::TextAlign::Right);
    numberAlertName = &lobby::AddLabel(root, "numberAlertName", "-", {560, 100, 120, 50},
                                       style::kTitleSize, style::kGold);
    lobby::AddLabel(root, "GameOnlineCaption", "روم های زنده", {700, 160, 420, 50},
                    style::kBodySize, style::kCream, ui::TextAlign::Right);
    numberGameOnline = &lobby::AddLabel(root, "numberGameOnline", "-", {560, 160, 120, 50},
                                        style::kTitleSize, style::kGold);

    userNumberPhone = &lobby::AddField(root, "userNumberPhone", "شماره تلفن", {660, 250, 460, 60});
    lobby::AddButton(root, "ManageUser", "کاربر", {400, 250, 240, 60}).setOnClick([this] {
        manageUser();
    });
    lobby::AddButton(root, "ManageGame", "روم های زنده", {860, 340, 260, 60}).setOnClick([this] {
        manageGame();
    });
    // M_shop::start() tests this number against 1 only; the 2 of the next button reaches the packs
    // half because it is not 1.
    lobby::AddButton(root, "ManageShopItems", "آیتم های فروشگاه", {580, 340, 260, 60})
        .setOnClick([this] { manageShop(1); });
    lobby::AddButton(root, "ManageShopPacks", "بسته ها و پیشنهادها", {300, 340, 260, 60})
        .setOnClick([this] { manageShop(2); });
    lobby::AddButton(root, "ManageNames", "نام های گزارش شده", {20, 340, 260, 60})
        .setOnClick([this] { manageUserNameAlert(); });
}

void M_Home::start() {
    startRoutine(RequestItemCountAlertNameFromServer());
}

void M_Home::onDestroy() {
    client::SceneRegistry<HomePage>::Unregister(this);
}

void M_Home::ShowAlertNameCount(const std::string& count) {
    numberAlertName->setText(count);
}

void M_Home::ShowGameOnlineCount(const std::string& count) {
    numberGameOnline->setText(count);
}

void M_Home::manageUser() {
    const CheckedForm form = CheckForm({{"شماره تلفن", userNumberPhone->text(), FieldKind::Text}});
    // A refused phone number keeps the user here: the reason is shown and the page does not
    // change.
    if (!form.ok()) {
        tell(form.refusal);
        return;
    }
    // Must be set before the page opens, as M_userManager::start() builds both of its requests
    // from it.
    if (M_connection* c = connection())
        c->userMobilePhone = form.values[0];
    openPage(kUsersSceneName);
}

void M_Home::manageGame() {
    openPage(kGamesSceneName);
}

void M_Home::manageShop(int type) {
    if (M_connection* c = connection())
        c->LoadShopType = type;
    openPage(kShopSceneName);
}

void M_Home::manageUserNameAlert() {
    openPage(kNamesSceneName);
}

engine::Routine M_Home::RequestItemCountAlertNameFromServer() {
    // The connection is fetched after the wait, so no pointer taken earlier is carried across the
    // pause. With no connection neither count is asked.
    co_await engine::WaitSeconds{1};
    if (M_connection* c = connection()) {
        c->SendForPage<HomePage>(protocol::NetMsg_Main::getCountAlertNameWaiting, {},
                                 {{protocol::NetMsg_Main::getCountAlertNameWaiting}});
        c->GetGameOnline();
    }
}

}  // namespace admin
