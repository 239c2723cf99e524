/*
 * Builds the two tile types of the profile rows and gives out the tags that name them and their
 * marks. A constructor makes all the parts with their fixed places and hides the marks; the later
 * Init or InitAvatars call fills in the id, text and picture. The selected mark is left to the
 * profile manager, which shows it directly and finds it again through SelectedMarkTag.
 */
#include "client/lobby/profile_tiles.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

// Places inside the 160 by 104 tile: texts span x 4 to 90 and the picture 94 to 156, so they do
// not overlap. The marks end at y 98, within the height.
constexpr ui::Rect kPicture{94, 8, 62, 88};
constexpr ui::Rect kName{4, 4, 86, 34};
constexpr ui::Rect kOwnedMark{4, 40, 86, 28};
constexpr ui::Rect kSelectedMark{4, 70, 86, 28};

// Every mark starts hidden, so a tile claims nothing about ownership or use until its owner sets
// it.
ui::Text& mark(ui::Widget& tile, const char* name, const char* text, ui::Rect rect,
               ui::Color color) {
    auto& label = AddLabel(tile, name, text, rect, style::kSmallSize - 2, color);
    label.setVisible(false);
    return label;
}

}  // namespace

const char* TileTag(ProfileItemKind kind) {
    switch (kind) {
        case ProfileItemKind::Avatar:
            return "sampleAvatar";
        case ProfileItemKind::BackCart:
            return "sampleBackCart";
        case ProfileItemKind::Environment:
            return "sampleEnvironment";
        case ProfileItemKind::ModelCart:
            return "sampleModelCart";
    }
    return "";
}

// Used both to name the mark in the constructors and to look it up in hideSelectedMarks, so the
// two cannot drift apart.
const char* SelectedMarkTag(ProfileItemKind kind) {
    switch (kind) {
        case ProfileItemKind::Avatar:
            return "selectedAvatar";
        case ProfileItemKind::BackCart:
            return "selectedBackCart";
        case ProfileItemKind::Environment:
            return "selectedEnvironment";
        case ProfileItemKind::ModelCart:
            return "selectedModelCart";
    }
    return "";
}

SampleAvatarAcc::SampleAvatarAcc() : ui::Button(TileTag(ProfileItemKind::Avatar), "ui/tile") {
    setSize(kProfileTileSize);
    avatar = &add<ui::Image>("avatar");
    avatar->setRect(kPicture.x, kPicture.y, kPicture.w, kPicture.h);
    selected = &mark(*this, SelectedMarkTag(ProfileItemKind::Avatar), "در حال استفاده",
                     kSelectedMark, style::kGold);
}

void SampleAvatarAcc::InitAvatars(int id, const std::string& picture) {
    avatarID = id;
    avatar->setPictureKey(picture);
}

SampleCatalogueAcc::SampleCatalogueAcc(ProfileItemKind tileKind)
    : ui::Button(TileTag(tileKind), "ui/tile"), kind(tileKind) {
    setSize(kProfileTileSize);
    MainImage = &add<ui::Image>("MainImage");
    MainImage->setRect(kPicture.x, kPicture.y, kPicture.w, kPicture.h);
    itemName = &AddLabel(*this, "itemName", "", kName, style::kSmallSize, style::kCream);
    purchased = &mark(*this, "purchased", "خریداری شده", kOwnedMark, style::kCream);
    notPurchased = &mark(*this, "notPurchased", "خریداری نشده", kOwnedMark, style::kMuted);
    selected =
        &mark(*this, SelectedMarkTag(tileKind), "در حال استفاده", kSelectedMark, style::kGold);
}

void SampleCatalogueAcc::Init(int id, const std::string& name, const std::string& picture,
                              bool owned) {
    itemID = id;
    itemName->setText(name);
    MainImage->setPictureKey(picture);
    // Kept beside the visible marks because a press checks this flag to decide whether the entry
    // may be chosen.
    _purchased = owned;
    // The two ownership marks share one rectangle, so exactly one of them may be visible.
    notPurchased->setVisible(!owned);
    purchased->setVisible(owned);
}

}  // namespace lobby
