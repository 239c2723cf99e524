// The tiles of the profile scene: one per owned avatar, and one per catalogue entry
// of card backs, table environments and card faces with its owned mark.
//
// A tile is a button; its parts sit side by side (picture on the right, texts on the
// left) so none covers another. Kinds are told apart by their tag, and each kind's
// selected mark by its own tag, as the profile hides every mark of a kind at once.
#pragma once

#include <string>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace lobby {

/// The size of every profile tile.
inline constexpr ui::Vec2 kProfileTileSize{160, 104};

/// The four kinds of tile and their tags.
enum class ProfileItemKind { Avatar, BackCart, Environment, ModelCart };
const char* TileTag(ProfileItemKind kind);          // "sampleAvatar", ...
const char* SelectedMarkTag(ProfileItemKind kind);  // "selectedAvatar", ...

/// `SampleAvatarAcc`: an owned avatar.
class SampleAvatarAcc final : public ui::Button {
  public:
    SampleAvatarAcc();
    /// Shows `picture` for avatar `id`.
    void InitAvatars(int id, const std::string& picture);

    int avatarID = 0;
    ui::Image* avatar = nullptr;
    ui::Text* selected = nullptr;
};

/// `SampleBackCartAcc`, `SampleEnAcc`, `SampleModelCartAcc`: one catalogue entry;
/// `itemID` is its catalogue index, which is the item id.
class SampleCatalogueAcc final : public ui::Button {
  public:
    explicit SampleCatalogueAcc(ProfileItemKind kind);
    /// Shows the entry; owned when `owned`.
    void Init(int id, const std::string& name, const std::string& picture, bool owned);

    ProfileItemKind kind;
    int itemID = 0;
    bool _purchased = false;
    ui::Image* MainImage = nullptr;
    ui::Text* itemName = nullptr;
    ui::Text* selected = nullptr;
    ui::Text* purchased = nullptr;
    ui::Text* notPurchased = nullptr;
};

using SampleBackCartAcc = SampleCatalogueAcc;
using SampleEnAcc = SampleCatalogueAcc;
using SampleModelCartAcc = SampleCatalogueAcc;

}  // namespace lobby
