/*
 * Lays out the profile scene with the name row on top and four tile rows below it at equal steps.
 * BuildProfileScreen adds the widgets under the root and returns plain pointers to them; the
 * widget tree owns them, so the result must not be used after the tree is gone. Each list gets a
 * template that makes the tile type of its kind, and this type has to match the one the profile
 * manager names when it calls addRow.
 */
#include "client/lobby/profile_screen.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

// The name row is 54 high, so 64 leaves a gap of 10 above the first tile row.
constexpr float kRowTop = scene_frame::kContentTop + 64;
// The extra 10 covers the list's padding of 5 on both sides of a 104-high tile.
constexpr float kRowHeight = kProfileTileSize.y + 10;
constexpr float kRowGap = 8;

ui::ScrollList& tileRow(ui::Widget& root, const char* name, const char* label, int row,
                        ProfileItemKind kind) {
    // Rows are 114 + 8 = 122 apart, so row 3 starts 366 below kRowTop.
    const float y = kRowTop + static_cast<float>(row) * (kRowHeight + kRowGap);
    AddLabel(root, std::string(name) + "Label", label, {1120, y, 140, kRowHeight}, style::kBodySize,
             style::kCream, ui::TextAlign::Right);
    auto& list = root.add<ui::ScrollList>(name, ui::ScrollAxis::Horizontal);
    list.setRect(20, y, 1090, kRowHeight);
    list.setSpacing(8);
    list.setPadding(5);
    if (kind == ProfileItemKind::Avatar)
        list.setRowTemplate([] { return std::make_unique<SampleAvatarAcc>(); });
    else
        list.setRowTemplate([kind] { return std::make_unique<SampleCatalogueAcc>(kind); });
    return list;
}

}  // namespace

// Needs the pointers that BuildProfileScreen sets; on a default-made ProfileWidgets they are null.
// The return after the switch is reached only by a value outside the enum.
ui::ScrollList& ProfileWidgets::listOf(ProfileItemKind kind) const {
    switch (kind) {
        case ProfileItemKind::Avatar:
            return *AvatarControllerTransform;
        case ProfileItemKind::BackCart:
            return *boughtBackCartControllerTransform;
        case ProfileItemKind::Environment:
            return *boughtEnvironmentControllerTransform;
        case ProfileItemKind::ModelCart:
            return *boughtModelCartControllerTransform;
    }
    return *AvatarControllerTransform;
}

ProfileWidgets BuildProfileScreen(ui::Widget& root) {
    ProfileWidgets w;
    w.frame = AddSceneFrame(root, "پروفایل");
    const float top = scene_frame::kContentTop;
    w.changeName = &AddField(root, "changeName", "نام جدید", {760, top, 500, 54});
    w.changeName->setMaxLength(kNameFieldLimit);
    w.ChangeUserName = &AddButton(root, "ChangeUserName", "تغییر نام", {560, top, 190, 54});
    // Starts empty because the price is known only from the client state, which the manager reads
    // in start().
    w.namePrice = &AddLabel(root, "namePrice", "", {300, top, 250, 54}, style::kSmallSize,
                            style::kMuted, ui::TextAlign::Right);
    w.AvatarControllerTransform =
        &tileRow(root, "AvatarControllerTransform", "آواتار", 0, ProfileItemKind::Avatar);
    w.boughtBackCartControllerTransform = &tileRow(root, "boughtBackCartControllerTransform",
                                                   "پشت کارت", 1, ProfileItemKind::BackCart);
    w.boughtEnvironmentControllerTransform = &tileRow(root, "boughtEnvironmentControllerTransform",
                                                      "میز بازی", 2, ProfileItemKind::Environment);
    w.boughtModelCartControllerTransform = &tileRow(root, "boughtModelCartControllerTransform",
                                                    "کارت ها", 3, ProfileItemKind::ModelCart);
    return w;
}

}  // namespace lobby
