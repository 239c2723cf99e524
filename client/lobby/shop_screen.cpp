/*
 * Builds the shop page once as a tree of named widgets under `root` and returns plain pointers
 * into that tree. The tree owns the widgets, so a `ShopWidgets` is usable only while `root` and
 * its children live. The lists start empty: `AddShopCard` and `AddOfferCard` add cards to them
 * later, with blank texts that the caller finds by child name and fills. Positions are fixed
 * numbers worked out for a page 1280 wide, and cards and sections run from right to left.
 */
#include "client/lobby/shop_screen.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

// Matched to `kShopSections` by index, so a section that is moved or added there needs the same
// change here; a caption left out would be a null pointer.
const char* const kSectionCaptions[kShopSections.size()] = {
    "پیشنهاد ویژه", "سکه", "اشتراک ویژه", "استیکر", "پشت کارت", "محیط بازی", "کد هدیه"};

// A row of six takes 6 * (180 + 13) = 1158 of the section's 1160, and two rows end at 232 + 220 =
// 452 of its 460. A wider card or gap needs fewer cards per row.
constexpr float kCardWidth = 180;
constexpr float kCardHeight = 220;
constexpr std::size_t kCardsPerRow = 6;

// The box starts hidden with empty texts, so the caller fills it before showing it. `name` also
// prefixes the two buttons, which keeps their names distinct between the three previews built from
// this one layout.
PreviewWidgets buildPreview(ui::Widget& root, const char* name) {
    PreviewWidgets w;
    auto& cover = AddCover(root, name);
    cover.setVisible(false);
    w.box = &cover;
    auto& panel = AddCentredPanel(cover, "Panel", {640, 460});
    w.picture = &panel.add<ui::Image>("picture");
    w.picture->setRect(220, 30, 200, 180);
    w.name = &AddLabel(panel, "name", "", {40, 224, 560, 56}, style::kTitleSize, style::kGold);
    w.price = &AddLabel(panel, "price", "", {40, 290, 560, 50}, style::kBodySize, style::kCream);
    w.buy = &AddButton(panel, std::string(name) + "Buy", "خرید", {340, 360, 220, 70});
    w.close = &AddButton(panel, std::string(name) + "Close", "بستن", {80, 360, 220, 70});
    return w;
}

}  // namespace

ShopWidgets BuildShopScreen(ui::Widget& root) {
    ShopWidgets w;
    auto& background = root.add<ui::Image>("Background", "ui/login_background");
    background.setFillParent(true);
    w.back = &AddButton(root, "GoMain", "بازگشت", {30, 20, 170, 60});
    w.support = &AddButton(root, "OpenSupport", "پشتیبانی", {220, 20, 170, 60});
    w.coins = &AddLabel(root, "Coins", "", {900, 20, 350, 60}, style::kTitleSize, style::kGold,
                        ui::TextAlign::Right);
    for (std::size_t i = 0; i < kShopSections.size(); ++i) {
        // The first section stands at the right, as the page reads right to left.
        const float x = 1280 - 30 - static_cast<float>(i + 1) * 174;
        // The step of 174 is the button's 166 plus a gap of 8. Section 0 gets x = 1076 and its
        // button stands at 1080; section 6 gets x = 32 and its button stands at 36.
        w.sectionButtons[i] = &AddButton(root, std::string("go_") + kShopSections[i],
                                         kSectionCaptions[i], {x + 4, 96, 166, 56});
        // The result of `find` is used unchecked, so this relies on `AddButton` naming its text
        // "Caption".
        w.sectionButtons[i]->find<ui::Text>("Caption")->setFontSize(style::kSmallSize + 2);
        // The offer and today's cosmetics show once the server names some.
        w.sectionButtons[i]->setVisible(i == 1 || i == 2 || i == 6);
        auto& section = root.add<ui::Widget>(kShopSections[i]);
        section.setRect(60, 170, 1160, 460);
        // No section is shown by the builder; the caller picks the first one.
        section.setVisible(false);
        w.sections[i] = &section;
    }
    // Each list fills its section, so card positions count from the section's corner and not from
    // the page's. The indexes below follow `kShopSections`; the last section holds a form and gets
    // no list.
    auto list = [&](std::size_t i) -> ui::Widget& {
        auto& items = w.sections[i]->add<ui::Widget>(std::string(kShopSections[i]) + "List");
        items.setFillParent(true);
        return items;
    };
    w.offerLocationList = &list(0);
    w.coinLocationList = &list(1);
    w.vipLocationList = &list(2);
    w.stickerLocationList = &list(3);
    w.backCartLocationList = &list(4);
    w.enLocationList = &list(5);
    ui::Widget& gift = *w.sections[6];
    AddLabel(gift, "giftTitle", "کد هدیه خود را وارد کنید", {280, 60, 600, 60}, style::kTitleSize,
             style::kCream);
    w.giftCodeInput = &AddField(gift, "giftCodeInput", "کد هدیه", {380, 150, 400, 64});
    w.btngiftCode = &AddButton(gift, "btngiftCode", "ثبت کد", {460, 250, 240, 70});

    w.cartPreview = buildPreview(root, "cartPreview");
    w.enPreview = buildPreview(root, "enPreview");
    w.ConfirmBuy = buildPreview(root, "ConfirmBuy");
    return w;
}

// Cards fill a row from the right and then go down. Index 0 gives x = 1160 - 193 = 967, y = 0;
// index 7 is second in the second row, with x = 1160 - 2 * 193 = 774, y = 232. The index also
// makes the widget's name, so it must be unique within a list.
ui::Button& AddShopCard(ui::Widget& list, std::size_t index) {
    const float x = 1160 - static_cast<float>(index % kCardsPerRow + 1) * (kCardWidth + 13);
    const float y = static_cast<float>(index / kCardsPerRow) * (kCardHeight + 12);
    auto& card = list.add<ui::Button>("card" + std::to_string(index), "ui/panel");
    card.setRect(x, y, kCardWidth, kCardHeight);
    auto& sprite = card.add<ui::Image>("itemSprite");
    sprite.setRect(40, 12, 100, 90);
    AddLabel(card, "itemName", "", {6, 106, 168, 36}, style::kSmallSize + 2, style::kCream);
    AddLabel(card, "itemPriceBuy", "", {6, 142, 168, 34}, style::kSmallSize, style::kGold);
    auto& old =
        AddLabel(card, "itemPriceBig", "", {6, 178, 100, 34}, style::kSmallSize - 4, style::kMuted);
    // The old price, the percent badge and the new mark start hidden, so a plain item needs only
    // its name, price and picture set.
    old.setVisible(false);
    auto& percent = card.add<ui::Image>("precentBox", "ui/badge");
    percent.setRect(110, 178, 64, 34);
    percent.setVisible(false);
    // A child of the badge, so its rectangle counts from the badge's corner and a search by name
    // has to reach below the card's own children.
    AddLabel(percent, "offPercentTxt", "", {0, 0, 64, 34}, style::kSmallSize - 6, style::kInk);
    auto& fresh = card.add<ui::Image>("newItem", "ui/new");
    fresh.setRect(4, 4, 32, 24);
    fresh.setVisible(false);
    return card;
}

// The name takes the number of children before this one, so the first card in an empty list is
// "offer0". The place is fixed, unlike in `AddShopCard`: x = 230 centres the width of 700 in the
// section's 1160.
ui::Widget& AddOfferCard(ui::Widget& list) {
    auto& card = list.add<ui::Image>("offer" + std::to_string(list.children().size()), "ui/panel");
    card.setRect(230, 10, 700, 420);
    AddLabel(card, "itemName", "", {40, 20, 620, 60}, style::kTitleSize, style::kGold);
    auto& avatar = card.add<ui::Image>("itemAvatar", "ui/avatar_0");
    avatar.setRect(520, 100, 140, 140);
    AddLabel(card, "itemCoin", "", {280, 100, 220, 44}, style::kBodySize, style::kCream);
    AddLabel(card, "itemVip", "", {280, 150, 220, 44}, style::kBodySize, style::kCream);
    AddLabel(card, "itemOff", "", {40, 100, 220, 44}, style::kBodySize, style::kGold);
    AddLabel(card, "itemPriceBig", "", {40, 150, 220, 44}, style::kSmallSize, style::kMuted);
    AddLabel(card, "itemPriceBuy", "", {40, 260, 620, 50}, style::kTitleSize, style::kCream);
    AddLabel(card, "itemTimer", "", {40, 330, 620, 50}, style::kBodySize, style::kGold);
    return card;
}

}  // namespace lobby
