/*
 * Lays out the room-choice scene as a fixed widget tree on a 1280-wide root and hands back raw
 * pointers to the parts that change later. BuildMainScreen sets the frame, buildCard and buildSeat
 * fill the two middle views, and closedBox makes the two full-screen boxes. Texts that depend on
 * the catalogue or on a player start empty, and the opening state is set through visibility alone.
 * AddSlide and AddEnvironmentTile come afterwards, once per entry, and fill the lists that the
 * build left empty.
 */
#include "client/lobby/main_screen.h"

#include "client/lobby/common/game_rules.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

constexpr float kCardWidth = 300;
constexpr float kCardHeight = 300;
constexpr float kCardGap = 80;  // room for the middle card's larger scale
constexpr float kSeatWidth = 200;
constexpr float kSeatGap = 20;
constexpr float kSlideWidth = 260;

// Indexed like `rewardCoin` and `rewardCup`: entry 0 labels the row of the first place.
const char* const kPlaceNames[3] = {"نفر اول", "نفر دوم", "نفر سوم"};

TypeCardWidgets buildCard(ui::Widget& box, std::size_t index, float left) {
    TypeCardWidgets w;
    auto& card = box.add<ui::Button>("typeCard" + std::to_string(index), "ui/panel");
    card.setAnchor({0, 0.5f});
    // With the pivot in the middle, the position names the card's centre, hence `left` plus half
    // the width. Scaling then spreads evenly: at 1.2 a card of 300 gains 30 on each side, well
    // inside the gap of 80.
    card.setPivot({0.5f, 0.5f});
    card.setPosition({left + kCardWidth / 2, 0});
    card.setSize({kCardWidth, kCardHeight});
    w.card = &card;
    w.baxParticle = &card.add<ui::Image>("baxParticle", "ui/vip_glow");
    w.baxParticle->setRect(10, 10, 60, 60);
    w.vipIcon = &card.add<ui::Image>("vipIcon", "ui/room_" + std::to_string(index));
    w.vipIcon->setRect(230, 10, 60, 60);
    w.nameType = &AddLabel(card, "nameType", "", {75, 14, 150, 52}, style::kBodySize, style::kGold);
    w.entry = &AddLabel(card, "entry", "", {20, 76, 260, 44}, style::kBodySize, style::kCream);
    for (int place = 0; place < 3; ++place) {
        // The rows start at 132, 184 and 236, and the last ends at 280, inside the card's height
        // of 300. A fourth row would not fit.
        const float y = 132 + 52.0f * static_cast<float>(place);
        AddLabel(card, "place" + std::to_string(place + 1), kPlaceNames[place], {190, y, 90, 44},
                 style::kSmallSize, style::kMuted, ui::TextAlign::Right);
        w.rewardCoin[place] = &AddLabel(card, "rewardCoin" + std::to_string(place + 1), "",
                                        {100, y, 90, 44}, style::kSmallSize, style::kCream);
        w.rewardCup[place] = &AddLabel(card, "rewardCup" + std::to_string(place + 1), "",
                                       {20, y, 80, 44}, style::kSmallSize, style::kGold);
        // A cup loss reads "-1", not "1-".
        w.rewardCup[place]->setBaseDirection(ui::BaseDirection::LeftToRight);
    }
    return w;
}

// Both looks fill the same slot, so one has to be hidden while the other shows; a new seat starts
// with the empty one. Nothing here links the two, so code that shows `filled` must hide `empty`
// itself.
SeatSlotWidgets buildSeat(ui::Widget& box, std::size_t index) {
    SeatSlotWidgets w;
    auto& slot = box.add<ui::Image>("seat" + std::to_string(index), "ui/panel");
    slot.setRect(static_cast<float>(index) * (kSeatWidth + kSeatGap), 0, kSeatWidth, 300);
    auto& empty = slot.add<ui::Widget>("Empty");
    empty.setFillParent(true);
    AddLabel(empty, "Waiting", "در انتظار بازیکن", {10, 120, 180, 60}, style::kSmallSize,
             style::kMuted);
    w.empty = &empty;
    auto& filled = slot.add<ui::Widget>("Filled");
    filled.setFillParent(true);
    filled.setVisible(false);
    w.filled = &filled;
    w.avatar = &filled.add<ui::Image>("avatar", "ui/avatar_0");
    w.avatar->setRect(50, 12, 100, 100);
    w.userName = &AddFittedLabel(filled, "userName", {10, 118, 180, 40}, style::kSmallSize + 2,
                                 style::kCream);
    w.rank = &filled.add<ui::Image>("rank", "ui/rank");
    w.rank->setRect(14, 164, 40, 40);
    w.rankName =
        &AddLabel(filled, "rankName", "", {58, 164, 128, 40}, style::kSmallSize, style::kGold);
    w.cups = &AddFittedLabel(filled, "cups", {10, 208, 180, 36}, style::kSmallSize, style::kCream);
    w.level =
        &AddFittedLabel(filled, "level", {6, 248, 188, 40}, style::kSmallSize - 4, style::kMuted);
    return w;
}

/// A full-screen box opened from a button, closed at first: its cover in `box`, and the
/// panel centred in it, which it returns.
ui::Image& closedBox(ui::Widget& root, ui::Widget*& box, const char* name, const char* panelName,
                     ui::Vec2 size) {
    auto& cover = AddCover(root, name);
    cover.setVisible(false);
    box = &cover;
    return AddCentredPanel(cover, panelName, size);
}

}  // namespace

// The pointers in the result refer to widgets inside `root` and must not outlive them. `cards` and
// `seats` keep index order, left to right.
MainWidgets BuildMainScreen(ui::Widget& root, std::size_t cardCount, std::size_t seatCount) {
    MainWidgets w;
    auto& background = root.add<ui::Image>("Background", "ui/login_background");
    background.setFillParent(true);

    w.backBtn = &AddButton(root, "backBtn", "بازگشت", {30, 24, 180, 64});
    w.enButton = &AddButton(root, "enButton", "محیط بازی", {1070, 24, 180, 64});
    w.waitTimer =
        &AddLabel(root, "waitTimer", "", {390, 24, 500, 64}, style::kTitleSize, style::kGold);

    auto& typeBox = root.add<ui::Widget>("typeBox");
    // The gap after the last card is taken off so that the row is truly centred: 3 cards give 3 *
    // 380 - 80 = 1060, which leaves 110 on each side.
    const float typeWidth = static_cast<float>(cardCount) * (kCardWidth + kCardGap) - kCardGap;
    typeBox.setRect((1280 - typeWidth) / 2, 110, typeWidth, 380);
    w.typeBox = &typeBox;
    for (std::size_t i = 0; i < cardCount; ++i)
        w.cards.push_back(buildCard(typeBox, i, static_cast<float>(i) * (kCardWidth + kCardGap)));

    auto& roomList = root.add<ui::Widget>("roomListBox");
    // Five seats give 5 * 220 - 20 = 1080, so the row starts at x 100, in line with the slider and
    // the tip.
    const float seatsWidth = static_cast<float>(seatCount) * (kSeatWidth + kSeatGap) - kSeatGap;
    roomList.setRect((1280 - seatsWidth) / 2, 120, seatsWidth, 300);
    roomList.setVisible(false);
    w.roomListBox = &roomList;
    for (std::size_t i = 0; i < seatCount; ++i)
        w.seats.push_back(buildSeat(roomList, i));
    // A child of `root`, not of `roomListBox`, so switching the waiting view must switch this
    // button too. It fits between the seats, which end at y 420, and the lower band, which starts
    // at 496.
    w.stopMatchMaking = &AddButton(root, "stopMatchMaking", "لغو", {540, 428, 200, 62});
    w.stopMatchMaking->setVisible(false);

    auto& slider = root.add<ui::Widget>("sliderBox");
    slider.setRect(100, 496, 1080, 100);
    slider.setVisible(false);
    w.sliderBox = &slider;
    auto& slides = slider.add<ui::Widget>("slides");
    slides.setFillParent(true);
    w.slideList = &slides;
    // Lies over the slider's band (y 500 to 590 within 496 to 596), so it should show only while
    // `sliderBox` is hidden.
    auto& holder = root.add<ui::Image>("holderSlider", "ui/toast");
    holder.setRect(340, 500, 600, 90);
    holder.setVisible(false);
    AddLabel(holder, "holderText", "در حال یافتن بازیکن...", {0, 0, 600, 90}, style::kBodySize,
             style::kCream);
    w.holderSlider = &holder;
    w.advisetxt = &AddLabel(root, "advisetxt", "", {100, 598, 1080, 40}, style::kSmallSize + 2,
                            style::kMuted);

    auto& panel = closedBox(root, w.enBox, "enBox", "enPanel", {900, 480});
    AddLabel(panel, "enTitle", "محیط بازی را انتخاب کنید", {100, 24, 700, 60}, style::kTitleSize,
             style::kGold);
    auto& tiles = panel.add<ui::Widget>("enList");
    tiles.setRect(40, 110, 820, 250);
    w.enList = &tiles;
    w.enClose = &AddButton(panel, "enClose", "بستن", {350, 390, 200, 64});

    w.rulesButton = &AddButton(root, "rulesButton", "آموزش بازی", {226, 24, 160, 64});
    // Centred under the rules button: 276 + 30 and 226 + 80 both give 306.
    w.fingerStartGame2 = &AddTourPointer(root, "fingerStartGame2", {276, 92, 60, 52}, 180);
    // Stands just above the first card of a row of three: both centres are at x 260, and the
    // pointer ends at y 146 where the card begins at 150. The numbers are fixed, so a change to
    // the card count or layout needs new ones here.
    w.fingerStartGame = &AddTourPointer(root, "fingerStartGame", {230, 94, 60, 52}, 0);
    auto& rules = closedBox(root, w.rulesBrief, "rulesBrief", "rulesPanel", {1000, 600});
    AddLabel(rules, "rulesTitle", "آموزش بازی", {250, 20, 500, 60}, style::kTitleSize,
             style::kGold);
    AddLabel(rules, "rulesText", kGameRulesBrief, {40, 90, 920, 400}, style::kBodySize,
             style::kCream, ui::TextAlign::Right);
    w.rulesClose = &AddButton(rules, "rulesClose", "بستن", {400, 510, 200, 64});
    return w;
}

ui::Button& AddSlide(ui::Widget& list, std::size_t index) {
    auto& slide = list.add<ui::Button>("slide" + std::to_string(index), "ui/slide");
    // Stops are 274 apart, so index 1 starts at 274 and index 4 at 1096, beyond the 1080 width of
    // the slider box. Code that moves the strip by whole slides depends on this step.
    slide.setRect(static_cast<float>(index) * (kSlideWidth + 14), 0, kSlideWidth, 100);
    return slide;
}

// A new tile shows its lock and hides its selected mark, so the caller has to unlock an owned
// environment. Only the button is returned, which leaves the child names as the way to reach the
// label and marks. Tiles are 205 apart: the fourth ends at 805, inside the list's 820.
ui::Button& AddEnvironmentTile(ui::Widget& list, std::size_t index, const std::string& name,
                               const std::string& picture) {
    auto& tile = list.add<ui::Button>("envirenment" + std::to_string(index), picture);
    tile.setRect(static_cast<float>(index) * 205, 0, 190, 250);
    AddLabel(tile, "EnName", name, {0, 196, 190, 50}, style::kBodySize, style::kCream);
    auto& selected = tile.add<ui::Image>("imgEnSelected", "ui/selected");
    selected.setRect(8, 8, 44, 44);
    selected.setVisible(false);
    auto& lock = tile.add<ui::Image>("imgEnLoock", "ui/lock");
    lock.setRect(138, 8, 44, 44);
    return tile;
}

}  // namespace lobby
