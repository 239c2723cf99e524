/*
 * Draws the party room's seats and friend rows and the home scene's invitation rows, and sends the
 * player's answers to the server. Each view builds its children in the constructor and is filled
 * later from a record, with pictures looked up in the lists held by the Connection. The buttons
 * call the row's own methods, which build a comma-separated message from the ids kept at filling
 * time. A row must therefore be filled before it can be pressed.
 */
#include "client/lobby/party_views.h"

#include "client/connection/connection.h"
#include "client/connection/level_helper.h"
#include "client/connection/scene_managers.h"
#include "client/lobby/catalogue_pictures.h"
#include "client/lobby/lobby_requests.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/score_table.h"
#include "client/lobby/screen_parts.h"
#include "engine/engine.h"

namespace lobby {

using client::Connection;
using client::LevelHelper;
using protocol::NetMsg_Main;

namespace {

constexpr ui::Vec2 kSeatSize{236, 290};
constexpr ui::Vec2 kRowSize{600, 64};

// Returns a copy of the avatar or rank list, and an empty list when there is no connection, so
// views can be filled without one.
std::vector<std::string> pictures(bool avatars) {
    const Connection* c = Connection::Instance();
    if (c == nullptr)
        return {};
    return avatars ? c->avatarImg : c->rankImg;
}

}  // namespace

PartySeatView::PartySeatView(std::string name) : ui::Image(std::move(name), "ui/seat") {
    setSize(kSeatSize);
    emptyLook = &AddLabel(*this, "emptyLook", "در انتظار بازیکن", {10, 110, 216, 60},
                          style::kBodySize, style::kMuted);
    filledLook = &add<ui::Widget>("filledLook");
    filledLook->setFillParent(true);
    rankImg = &filledLook->add<ui::Image>("rankImg");
    rankImg->setRect(10, 10, 56, 56);
    avatar = &filledLook->add<ui::Image>("avatar");
    avatar->setRect(76, 10, 110, 110);
    userName = &AddFittedLabel(*filledLook, "userName", {10, 128, 216, 40}, style::kBodySize,
                               style::kCream);
    level = &AddFittedLabel(*filledLook, "level", {10, 172, 216, 32}, style::kSmallSize - 2,
                            style::kMuted);
    rankName = &AddLabel(*filledLook, "rankName", "", {10, 208, 216, 32}, style::kSmallSize,
                         style::kCream);
    cup = &AddFittedLabel(*filledLook, "cup", {10, 246, 216, 34}, style::kBodySize, style::kGold);
    // Matches a slot with fill 0, so a seat that has not been drawn yet already looks empty.
    filledLook->setVisible(false);
}

// The slot is changed as well as read: after drawing, 1 becomes 2, and later calls skip the seat.
// New data for a seated player shows only once the slot's fill is set back to 1. A return to 0
// brings back the empty look from either state.
void PartySeatView::Draw(client::InRoomUserData& slot) {
    if (slot.fill == 0) {
        emptyLook->setVisible(true);
        filledLook->setVisible(false);
        return;
    }
    if (slot.fill != 1)
        return;
    emptyLook->setVisible(false);
    filledLook->setVisible(true);
    avatar->setPictureKey(PictureAt(pictures(true), slot.activeBanner));
    // The rank picture and the rank name below both come from `cup`, so they have to be updated
    // together.
    rankImg->setPictureKey(PictureAt(pictures(false), LevelHelper::SetRankIndexWithCup(slot.cup)));
    userName->setText(slot.username);
    level->setText(LevelLine(std::to_string(slot.xp)));
    rankName->setText(LevelHelper::SetRankNameWithCup(slot.cup));
    cup->setText(std::to_string(slot.cup));
    slot.fill = 2;
}

userItemAddParty::userItemAddParty() : ui::Image("userItemAddParty", "ui/row") {
    setSize(kRowSize);
    imageOnlineStatus = &add<ui::Image>("imageOnlineStatus", "ui/dot");
    imageOnlineStatus->setRect(572, 24, 16, 16);
    itemUserAvatar = &add<ui::Image>("itemUserAvatar");
    itemUserAvatar->setRect(508, 6, 56, 52);
    itemUserName = &AddFittedLabel(*this, "itemUserName", {200, 6, 300, 52}, style::kBodySize,
                                   style::kCream, ui::TextAlign::Right);
    statusImageAdd = &AddButton(*this, "statusImageAdd", "دعوت", {10, 8, 170, 48});
    statusImageConfirm = &AddLabel(*this, "statusImageConfirm", "دعوت شد", {10, 8, 170, 48},
                                   style::kBodySize, style::kGold);
    statusImageConfirm->setVisible(false);
    // The handler keeps a plain pointer to this row, so the row must stay at its address while the
    // button can be pressed.
    statusImageAdd->setOnClick([this] { Added(); });
}

void userItemAddParty::InitFriend(const UserList& record) {
    // Kept as text because it is used only as a field of the invitation message.
    userIDFriend = std::to_string(record.id);
    itemUserName->setText(record.userName);
    itemUserAvatar->setPictureKey(PictureAt(pictures(true), record.activeAvatar));
    imageOnlineStatus->setTint(record.online() ? kOnlineDot : OfflineDot(100));
}

// The mark changes before sending and does not wait for a reply, so it means that the button was
// pressed, not that the friend was reached.
void userItemAddParty::Added() {
    statusImageAdd->setVisible(false);
    statusImageConfirm->setVisible(true);
    const Connection* c = Connection::Instance();
    const std::string room = c != nullptr ? c->roomId : std::string();
    // The field order is sender, room, friend: player 12 in room 7 inviting friend 30 sends
    // "12,7,30". With no connection the room field is empty, but its commas stay.
    SendToServer(NetMsg_Main::friendRequestAddToParty, OwnId() + "," + room + "," + userIDFriend);
}

itemPartyList::itemPartyList() : ui::Image("itemPartyList") {
    setSize(kRowSize);
    // Everything visible hangs under `itemBox`, so Delete can hide the whole row with one call
    // while the row object stays in the tree.
    itemBox = &add<ui::Image>("itemBox", "ui/row");
    itemBox->setFillParent(true);
    itemUserAvatar = &itemBox->add<ui::Image>("itemUserAvatar");
    itemUserAvatar->setRect(534, 6, 56, 52);
    itemUserName = &AddFittedLabel(*itemBox, "itemUserName", {300, 6, 224, 52}, style::kBodySize,
                                   style::kCream, ui::TextAlign::Right);
    accept = &AddButton(*itemBox, "LetsPLay", "ورود", {150, 8, 135, 48});
    decline = &AddButton(*itemBox, "Delete", "رد", {10, 8, 135, 48});
    accept->setOnClick([this] { LetsPLay(); });
    decline->setOnClick([this] { Delete(); });
}

void itemPartyList::Init(const std::string& roomId, const std::string& ownerId,
                         const std::string& ownerName, int ownerAvatar) {
    roomID = roomId;
    userIDowner = ownerId;
    itemUserName->setText(ownerName);
    itemUserAvatar->setPictureKey(PictureAt(pictures(true), ownerAvatar));
}

// Without a connection nothing is sent and the scene stays as it is.
void itemPartyList::LetsPLay() {
    Connection* c = Connection::Instance();
    if (c == nullptr)
        return;
    SendToServer(NetMsg_Main::acceptPartyRoom, c->id + "," + roomID + "," + userIDowner);
    // The room and its owner move to the connection before the scene changes, because this row
    // belongs to the scene being left. `Added` later reads `roomId` from there for its own
    // invitations.
    c->roomId = roomID;
    c->roomIdOwner = userIDowner;
    c->engine().loadScene(client::kFriendMatchSceneName);
}

// The ids stay in the row after it is hidden; the message is built from them.
void itemPartyList::Delete() {
    itemBox->setVisible(false);
    SendToServer(NetMsg_Main::ignorePartyRoom, OwnId() + "," + roomID + "," + userIDowner);
}

}  // namespace lobby
