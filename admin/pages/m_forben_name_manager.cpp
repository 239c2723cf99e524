/*
 * Runs the reported-names page: awake() registers the page and builds it, start() sends the single
 * list request, and the reply comes back through getUserAlertNameList(), which turns each parsed
 * alert into a row. From then on the rows and the forbid field send commands on their own and name
 * no reply to wait for. onDestroy() undoes the registration.
 */
#include "admin/pages/m_forben_name_manager.h"

#include "admin/connection/form_fields.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace admin {

namespace style = lobby::style;
using protocol::NetMsg_Main;

AlertNameUserItem::AlertNameUserItem() : ui::Widget("Alert") {
    setSize({900, 56});
    auto& frame = add<ui::Image>("Frame");
    frame.setFillParent(true);
    frame.setTint({30, 34, 52, 230});
    AlertName = &lobby::AddLabel(*this, "AlertName", "", {420, 6, 470, 44}, style::kBodySize,
                                 style::kCream, ui::TextAlign::Right);
    userID =
        &lobby::AddLabel(*this, "userID", "", {200, 6, 210, 44}, style::kBodySize, style::kGold);
    lobby::AddButton(*this, "ChangeAndDelete", "تغییر نام", {10, 6, 180, 44}).setOnClick([this] {
        ChangeAndDelete();
    });
}

void AlertNameUserItem::fill(const NameAlert& alert) {
    AlertName->setText(alert.name);
    userID->setText("#" + alert.userID);
    // The bare id is kept beside the label, whose text has a prefix: for id 42 the label reads #42
    // while ChangeAndDelete() sends 42.
    userIDString = alert.userID;
}

void AlertNameUserItem::ChangeAndDelete() {
    if (M_connection* c = M_connection::Instance())
        c->SendAdmin(NetMsg_Main::UserForceChangeName, {userIDString});
}

void M_ForbenNameManager::awake() {
    // If the registration is refused, nothing is built, and alerts and forbiddenName stay null.
    if (!RegisterPage<NamesPage>(this, *this))
        return;
    buildFrame("نام های گزارش شده");
    ui::Widget& root = canvas().root();
    alerts = &root.add<ui::ScrollList>("Alerts");
    alerts->setRect(190, 90, 900, 440);
    alerts->setSpacing(6);
    alerts->setRowTemplate([] { return std::make_unique<AlertNameUserItem>(); });
    forbiddenName = &lobby::AddField(root, "forbiddenName", "نام ممنوع", {560, 556, 530, 60});
    lobby::AddButton(root, "Forbid", "ممنوع کن", {190, 556, 340, 60}).setOnClick([this] {
        addForbiddenName();
    });
}

void M_ForbenNameManager::start() {
    RequestItemUserNameAlertFromServer();
}

void M_ForbenNameManager::onDestroy() {
    client::SceneRegistry<NamesPage>::Unregister(this);
}

void M_ForbenNameManager::RequestItemUserNameAlertFromServer() {
    if (M_connection* c = connection())
        c->SendForPage<NamesPage>(NetMsg_Main::getUserAlertNameList, {},
                                  {{NetMsg_Main::getUserAlertNameList}});
}

void M_ForbenNameManager::getUserAlertNameList(const std::string& data) {
    // Rows are added to those already there. The page asks once, so nothing is cleared; a repeated
    // request would need a clear first or list the names twice.
    for (const NameAlert& alert : ReadNameAlerts(data))
        alerts->addRow<AlertNameUserItem>().fill(alert);
}

void M_ForbenNameManager::addForbiddenName() {
    const CheckedForm form = CheckForm({{"نام ممنوع", forbiddenName->text(), FieldKind::Text}});
    // On refusal the reason is shown and the typed text stays for correction; only a checked value
    // is sent.
    if (!form.ok()) {
        tell(form.refusal);
        return;
    }
    if (M_connection* c = connection())
        c->SendAdmin(NetMsg_Main::AddForbiddenName, {form.values[0]});
    forbiddenName->setText("");
}

}  // namespace admin
