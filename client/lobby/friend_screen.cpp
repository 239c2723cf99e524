/*
 * Builds the friends scene and the row widget that both of its lists use. `BuildFriendScreen`
 * creates the frame, the two lists, the paging marks and the hidden add form, and returns pointers
 * to them. The lists create rows through their template, and `InitFriend` then turns a row into a
 * friend or a request by switching its buttons. Click handlers are left to the code that uses the
 * widgets.
 */
#include "client/lobby/friend_screen.h"

#include "client/connection/connection.h"
#include "client/lobby/catalogue_pictures.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

constexpr ui::Vec2 kRowSize{600, 64};
constexpr float kListTop = scene_frame::kContentTop + 48;
constexpr float kListHeight = 440;

// Gives an empty picture key when there is no connection, since the avatar table lives there.
std::string avatarPicture(int avatar) {
    const client::Connection* c = client::Connection::Instance();
    return c != nullptr ? PictureAt(c->avatarImg, avatar) : std::string();
}

// Both lists share size, height and row type and differ only in name and x: at 20 and 660 with a
// width of 600, they leave a gap of 40 between them.
ui::ScrollList& friendList(ui::Widget& root, const char* name, float x) {
    auto& list = root.add<ui::ScrollList>(name);
    list.setRect(x, kListTop, kRowSize.x, kListHeight);
    list.setSpacing(6);
    list.setPadding(4);
    list.setRowTemplate([] { return std::make_unique<itemListUserFriendPrefab>(); });
    return list;
}

}  // namespace

itemListUserFriendPrefab::itemListUserFriendPrefab() : ui::Widget("itemListUserFriendPrefab") {
    setSize(kRowSize);
    itemBox = &add<ui::Image>("itemBox", "ui/row");
    itemBox->setFillParent(true);
    // Right to left: dot, avatar, name over status; the buttons on the left.
    statusImage = &itemBox->add<ui::Image>("statusImage", "ui/dot");
    statusImage->setRect(572, 24, 16, 16);
    itemUserAvatar = &itemBox->add<ui::Image>("itemUserAvatar");
    itemUserAvatar->setRect(508, 6, 56, 52);
    itemUserName = &AddFittedLabel(*itemBox, "itemUserName", {300, 2, 200, 32}, style::kBodySize,
                                   style::kCream, ui::TextAlign::Right);
    itemUserStatus = &AddLabel(*itemBox, "itemUserStatus", "", {300, 34, 200, 28},
                               style::kSmallSize, style::kMuted, ui::TextAlign::Right);
    // The request buttons and the remove button occupy the same strip: decline, at 10 + 0, covers
    // exactly the rectangle of remove. Only one of the two groups may be visible, which
    // `InitFriend` takes care of. The strip ends at 290, just before the name and status at 300.
    confirmBox = &itemBox->add<ui::Widget>("confirmBox");
    confirmBox->setRect(10, 8, 280, 48);
    confirm = &AddButton(*confirmBox, "confirm", "قبول", {145, 0, 135, 48});
    decline = &AddButton(*confirmBox, "delete", "رد", {0, 0, 135, 48});
    remove = &AddButton(*itemBox, "remove", "حذف", {10, 8, 135, 48});
}

// Sets every part that depends on the record, including both visibility flags, so a row filled
// before can be filled again with another record or kind. Any kind other than 1 shows the remove
// button.
void itemListUserFriendPrefab::InitFriend(const UserList& record, int kind) {
    // Kept as text, so a button handler can read the friend's id from the row itself.
    userIDFriend = std::to_string(record.id);
    itemUserStatus->setText(record.online() ? "آنلاین" : "آفلاین");
    statusImage->setTint(record.online() ? kOnlineDot : OfflineDot(50));
    itemUserName->setText(record.userName);
    itemUserAvatar->setPictureKey(avatarPicture(record.activeAvatar));
    confirmBox->setVisible(kind == 1);
    remove->setVisible(kind != 1);
}

FriendWidgets BuildFriendScreen(ui::Widget& root) {
    FriendWidgets w;
    w.frame = AddSceneFrame(root, "دوستان");
    w.openAddForm = &AddButton(root, "openAddForm", "افزودن دوست",
                               {1060, scene_frame::kTitleTop, 200, scene_frame::kTitleHeight});
    const float headTop = scene_frame::kContentTop;
    AddLabel(root, "friendsTitle", "دوستان من", {660, headTop, 600, 40}, style::kBodySize,
             style::kCream, ui::TextAlign::Right);
    AddLabel(root, "requestsTitle", "درخواست ها", {80, headTop, 540, 40}, style::kBodySize,
             style::kCream, ui::TextAlign::Right);
    w.counterRequest = &root.add<ui::Image>("counterRequest", "ui/badge");
    w.counterRequest->setRect(20, headTop, 48, 40);
    // Hidden until the caller has a count to show; the text inside starts empty.
    w.counterRequest->setVisible(false);
    w.counterRequestText = &AddLabel(*w.counterRequest, "counterRequestText", "", {0, 0, 48, 40},
                                     style::kSmallSize, style::kInk);
    w._UserFriendControllerConfirm = &friendList(root, "_UserFriendControllerConfirm", 660);
    w._UserFriendControllerWaiting = &friendList(root, "_UserFriendControllerWaiting", 20);
    w.needMore = &root.add<ui::Widget>("needMore");
    // An invisible marker 20 above the bottom of the friends list. It is a child of the root, not
    // of the list, so it stays put while the rows scroll.
    w.needMore->setRect(660, kListTop + kListHeight - 20, 10, 10);
    w.loadingData = &root.add<LoadingData>();
    w.loadingData->setRect(440, kListTop + kListHeight + 6, 400, 36);

    w.AddForm = &AddCover(root, "AddForm");
    w.AddForm->setVisible(false);
    auto& panel = AddCentredPanel(*w.AddForm, "Panel", {640, 400});
    AddLabel(panel, "Title", "افزودن دوست با شناسه یا شماره تلفن", {30, 20, 580, 50},
             style::kBodySize, style::kGold);
    w.userIDAdd = &AddField(panel, "userIDAdd", "شناسه کاربری", {70, 90, 500, 60});
    w.phoneNumber = &AddField(panel, "phoneNumber", "شماره تلفن", {70, 170, 500, 60});
    // Both fields take the same limits, because each holds a number: digits only, at most 16 of
    // them.
    for (ui::InputField* field : {w.userIDAdd, w.phoneNumber}) {
        field->setContentType(ui::ContentType::Digits);
        field->setMaxLength(kFriendTargetLimit);
    }
    w.sendAdd = &AddButton(panel, "senAddFirend", "ارسال درخواست", {340, 290, 230, 70});
    w.closeAddForm = &AddButton(panel, "closeAddForm", "بستن", {70, 290, 230, 70});
    return w;
}

}  // namespace lobby
