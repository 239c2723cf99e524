/*
 * Adds the server maintenance buttons to the home page's canvas. Reloading is sent at once, while
 * the two resets and the room closing pass through a confirmation: choose() stores the type and
 * opens the panel, and only the Yes button goes on to ResetCup(), which maps the type to a
 * command. typeResetCup is what links the choice to the send.
 */
#include "admin/pages/managment.h"

#include "admin/connection/m_connection.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace admin {

namespace style = lobby::style;

void Managment::awake() {
    ui::Widget& root = canvas_.root();
    lobby::AddButton(root, "SyncData", "بارگذاری دوباره", {860, 460, 260, 60}).setOnClick([this] {
        syncData();
    });
    lobby::AddButton(root, "ResetWeek", "ریست هفتگی", {580, 460, 260, 60}).setOnClick([this] {
        choose(1);
    });
    lobby::AddButton(root, "ResetMonth", "ریست ماهانه", {300, 460, 260, 60}).setOnClick([this] {
        choose(2);
    });
    lobby::AddButton(root, "CloseRooms", "بستن روم ها", {20, 460, 260, 60}).setOnClick([this] {
        choose(3);
    });

    // Opaque, over the whole page, so nothing under it can be pressed meanwhile.
    auto& cover = lobby::AddCover(root, "Confirm");
    confirmPanel = &cover;
    confirmTitle = &lobby::AddLabel(cover, "confirmTitle", "", {290, 220, 700, 80},
                                    style::kTitleSize, style::kGold);
    // Yes sends before it closes the panel. No only closes it and leaves the type stored, which
    // the next choose() overwrites before the panel opens again.
    lobby::AddButton(cover, "Yes", "تایید", {660, 380, 220, 64}).setOnClick([this] {
        ResetCup();
        confirmPanel->setActive(false);
    });
    lobby::AddButton(cover, "No", "انصراف", {400, 380, 220, 64}).setOnClick([this] {
        confirmPanel->setActive(false);
    });
    cover.setActive(false);
}

void Managment::choose(int type) {
    // The type must be set first, since the title is derived from it: 3 gives the room-closing
    // text, and Yes later sends the command for 3.
    ChangeTypeResetCup(type);
    PrepareConfirmTitle();
    confirmPanel->setActive(true);
}

void Managment::syncData() {
    if (M_connection* c = M_connection::Instance())
        c->SendAdmin(protocol::NetMsg_Main::syncData);
}

void Managment::ChangeTypeResetCup(int type) {
    typeResetCup = type;
}

void Managment::PrepareConfirmTitle() {
    switch (typeResetCup) {
        case 1:
            confirmTitle->setText("ریست هفتگی");
            break;
        case 2:
            confirmTitle->setText("ریست ماهانه");
            break;
        case 3:
            confirmTitle->setText("بستن روم ها و آماده ریست");
            break;
        default:
            confirmTitle->setText("نامعلوم");
            break;
    }
}

void Managment::ResetCup() {
    using protocol::NetMsg_Main;
    M_connection* c = M_connection::Instance();
    if (c == nullptr)
        return;
    switch (typeResetCup) {
        case 1:
            c->SendAdmin(NetMsg_Main::StartResetCupWeek);
            break;
        case 2:
            c->SendAdmin(NetMsg_Main::StartResetCupMonth);
            break;
        case 3:
            c->SendAdmin(NetMsg_Main::ReadyCloseRoomAndResetServer);
            break;
        // A type outside 1 to 3, for which the title says unknown, sends nothing.
        default:
            break;
    }
}

}  // namespace admin
