// The widgets of the shop ("1-Shop"), built into a canvas.
//
// A top bar (back, support, balance), a row of section buttons, and one section
// shown at a time below them: the offer, coin packs, VIP packs, stickers, card
// backs, environments and the gift code. The previews of a card back or an
// environment and the sticker purchase box are full-screen panels over the page.
#pragma once

#include <array>
#include <string>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

/// The sections in the order of their buttons; the names are their anchors.
inline constexpr std::array<const char*, 7> kShopSections = {
    "offers", "coins", "vips", "stickers", "backCarts", "environment", "giftCodes"};

/// A full-screen preview: its name, price, buy and close buttons (named after the
/// preview: "cartPreviewBuy", "enPreviewClose"...).
struct PreviewWidgets {
    ui::Widget* box = nullptr;
    ui::Image* picture = nullptr;
    ui::Text* name = nullptr;
    ui::Text* price = nullptr;
    ui::Button* buy = nullptr;
    ui::Button* close = nullptr;
};

struct ShopWidgets {
    ui::Button* back = nullptr;
    ui::Button* support = nullptr;
    ui::Text* coins = nullptr;
    std::array<ui::Button*, kShopSections.size()> sectionButtons{};
    std::array<ui::Widget*, kShopSections.size()> sections{};  // the section boxes
    ui::Widget* offerLocationList = nullptr;
    ui::Widget* coinLocationList = nullptr;
    ui::Widget* vipLocationList = nullptr;
    ui::Widget* stickerLocationList = nullptr;
    ui::Widget* backCartLocationList = nullptr;
    ui::Widget* enLocationList = nullptr;
    ui::InputField* giftCodeInput = nullptr;
    ui::Button* btngiftCode = nullptr;
    PreviewWidgets cartPreview;
    PreviewWidgets enPreview;
    PreviewWidgets ConfirmBuy;
};

ShopWidgets BuildShopScreen(ui::Widget& root);

/// One item card at position `index` of a section list: "itemSprite", "itemName",
/// "itemPriceBuy", "itemPriceBig", "precentBox" with "offPercentTxt", "newItem".
ui::Button& AddShopCard(ui::Widget& list, std::size_t index);

/// The offer card: "itemName", "itemAvatar", "itemCoin", "itemVip", "itemPriceBuy",
/// "itemPriceBig", "itemOff", "itemTimer".
ui::Widget& AddOfferCard(ui::Widget& list);

}  // namespace lobby
