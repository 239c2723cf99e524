/*
 * Builds the party room's widget tree under the given root and returns a struct of plain pointers
 * into it, so the pointers last only as long as those widgets do. `BuildFriendMatchScreen` lays
 * out the room itself, then hands the same struct to `buildPanel` and `buildRemoveBox`, which fill
 * in their own parts. No click handler is attached here. Whatever depends on the player's role
 * starts hidden, and the caller shows what applies.
 */
#include "client/lobby/friend_match_screen.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

constexpr float kSeatsTop = scene_frame::kContentTop + 4;
constexpr float kSeatWidth = 236;
constexpr float kSeatGap = 12;
// The rows are chained: each top is derived from the one above, so changing one offset moves
// everything below it. The buttons end up 414 under the seats' top (298 + 56 + 60).
constexpr float kRemoveTop = kSeatsTop + 290 + 8;
constexpr float kTipTop = kRemoveTop + 56;
constexpr float kButtonsTop = kTipTop + 60;

// Counts leftwards from a 20 margin on a 1280 wide screen: slot 0 gives 1280 - 20 - 236 = 1024,
// slot 2 gives 528 and slot 4 gives 32.
float seatX(std::size_t slot) {
    // Slot 0 on the right, slot 4 on the left.
    return 1280 - 20 - static_cast<float>(slot + 1) * kSeatWidth -
           static_cast<float>(slot) * kSeatGap;
}

void buildPanel(ui::Widget& root, FriendMatchWidgets& w) {
    w.initFriendGame = &AddCover(root, "initFriendGame");
    w.initFriendGame->setVisible(false);
    auto& panel = AddCentredPanel(*w.initFriendGame, "Panel", {700, 640});
    w.userFriendName = &AddField(panel, "userFriendName", "نام دوست", {290, 24, 380, 56});
    w.userFriendName->setMaxLength(kSearchFieldLimit);
    w.search = &AddButton(panel, "FriendSearch", "جستجو", {150, 24, 130, 56});
    w.searchReset = &AddButton(panel, "FriendSearchReset", "همه", {30, 24, 110, 56});
    auto& list = panel.add<ui::ScrollList>("_UserAvailableFriendController");
    list.setRect(50, 96, 600, 420);
    list.setSpacing(6);
    list.setPadding(4);
    list.setRowTemplate([] { return std::make_unique<userItemAddParty>(); });
    w._UserAvailableFriendController = &list;
    // A bare marker without a picture, placed 20 above the list's bottom edge (y 496 of 516). Move
    // it together with the list's rectangle.
    w.needMore = &panel.add<ui::Widget>("needMore");
    w.needMore->setRect(50, 96 + 420 - 20, 10, 10);
    w.loadingData = &panel.add<LoadingData>();
    w.loadingData->setRect(350, 524, 320, 36);
    w.closePanel = &AddButton(panel, "closePanel", "بستن", {30, 568, 200, 56});
}

void buildRemoveBox(ui::Widget& root, FriendMatchWidgets& w) {
    w.openRequestRemoveRoomBox = &AddCover(root, "openRequestRemoveRoomBox");
    w.openRequestRemoveRoomBox->setVisible(false);
    auto& box = AddCentredPanel(*w.openRequestRemoveRoomBox, "Panel", {600, 300});
    AddLabel(box, "Question", "اتاق حذف شود؟", {30, 40, 540, 80}, style::kTitleSize, style::kCream);
    w.confirmRemoveRoom =
        &AddButton(box, "OpenRequestRemoveRoomConfirm", "بله، حذف شود", {320, 180, 230, 70});
    w.cancelRemoveRoom = &AddButton(box, "cancelRemoveRoom", "خیر", {50, 180, 230, 70});
}

}  // namespace

FriendMatchWidgets BuildFriendMatchScreen(ui::Widget& root) {
    FriendMatchWidgets w;
    w.frame = AddSceneFrame(root, "بازی دوستانه");
    // The room is left by its own buttons, which tell the server.
    w.frame.back->setActive(false);
    for (std::size_t slot = 0; slot < 5; ++slot) {
        auto& seat = root.add<PartySeatView>("seat" + std::to_string(slot));
        seat.setPosition({seatX(slot), kSeatsTop});
        w.userInRoomWaitGameStart[slot] = &seat;
        // Leaves `btnRemove[2]` null, so code that walks the array must test each pointer.
        if (slot == 2)
            continue;
        // Centred under its seat: 38 + 160 + 38 makes the seat width of 236.
        w.btnRemove[slot] = &AddButton(root, "btnRemove" + std::to_string(slot), "حذف",
                                       {seatX(slot) + 38, kRemoveTop, 160, 48});
        w.btnRemove[slot]->setVisible(false);
    }
    w.advisetxt = &AddLabel(root, "advisetxt", "", {140, kTipTop, 1000, 52}, style::kSmallSize,
                            style::kMuted);
    // Delete and leave share one rectangle, so at most one of them may be shown at a time.
    w.deleteRoom = &AddButton(root, "deleteRoom", "حذف اتاق", {40, kButtonsTop, 240, 66});
    w.exitMe = &AddButton(root, "exitMe", "خروج از اتاق", {40, kButtonsTop, 240, 66});
    w.deleteRoom->setVisible(false);
    w.exitMe->setVisible(false);
    // Built without a caption; the text widget is kept below so that the caption can be set later.
    w.startGame = &AddButton(root, "StartPlay", "", {470, kButtonsTop, 340, 66});
    w.titleBtnStartGame = w.startGame->findDeep<ui::Text>("Caption");
    w.imageDeActiveStartGame =
        &AddLabel(root, "imageDeActiveStartGame", "قفل", {820, kButtonsTop, 80, 66},
                  style::kSmallSize, style::kMuted);
    w.invite = &AddButton(root, "FriendListAvailable", "دعوت دوستان", {1000, kButtonsTop, 240, 66});
    buildPanel(root, w);
    buildRemoveBox(root, w);
    return w;
}

}  // namespace lobby
