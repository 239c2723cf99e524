/*
 * Builds the match pop-ups once and then, on every update, copies the controller's plain state
 * into the widgets. State flows one way, from GameManager through draw to the widgets, while
 * button clicks go back by calling the controller, which changes that state for a later draw. The
 * screen itself remembers only the last banner count it saw and the time at which the banner ends.
 * Because build creates every widget that draw uses, draw can rely on the stored pointers.
 */
#include "client/match/match_screen.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "engine/clock.h"

namespace match {
namespace {

namespace style = lobby::style;

constexpr double kBannerSeconds = 2.5;
constexpr ui::Color kDim{10, 12, 20, 200};

/// The seven actions of the menu, in the order of `MatchWidgets::menuButtons`.
struct MenuAction {
    DecisionButton button;
    const char* caption;
};
// The position in this array is also the button's index in menuButtons. draw addresses entries 3
// (f5, the killer) and 6 (f6, the strako) by number, so a reordering here has to be carried over
// there.
constexpr std::array<MenuAction, 7> kMenu{{
    {DecisionButton::f1, "یک سکه"},
    {DecisionButton::f2, "دو سکه"},
    {DecisionButton::f3, "بزرگ زاده: سه سکه"},
    {DecisionButton::f5, "آدم کش"},
    {DecisionButton::f4, "فرمانده: باج"},
    {DecisionButton::f7, "سفیر: تعویض"},
    {DecisionButton::f6, "استراکو"},
}};

// A panel starts hidden and appears only when draw finds its flag set. It blocks the pointer so
// that clicks on its empty area don't reach what lies beneath.
ui::Widget& Panel(ui::Widget& parent, const std::string& name, ui::Rect rect) {
    auto& panel = parent.add<ui::Image>(name, "ui/panel");
    panel.setRect(rect.x, rect.y, rect.w, rect.h);
    panel.setBlocksPointer(true);
    panel.setActive(false);
    return panel;
}

// Splits the rectangle into a text above and a thin bar below. With a height of 40 the text takes
// 0 to 28 and the bar 30 to 38. The bar only displays the time left, so the player can't drag it.
CountdownWidgets AddCountdown(ui::Widget& parent, ui::Rect rect) {
    CountdownWidgets c;
    auto& slider = parent.add<ui::Slider>("TimerSlider");
    slider.setRect(rect.x, rect.y + rect.h - 10, rect.w, 8);
    slider.setRange(0, 1);
    slider.setInteractable(false);
    c.slider = &slider;
    c.text = &lobby::AddLabel(parent, "TimerText", "", {rect.x, rect.y, rect.w, rect.h - 12},
                              style::kSmallSize, style::kCream);
    return c;
}

// The avatar, number and action are placed from the right edge, the card and countdown from the
// left, so headers of different widths share one layout. At width 1000 the action spans 380 to
// 870, at width 900 it spans 280 to 770, and both stay clear of the card, which ends at 242.
HeaderWidgets AddHeader(ui::Widget& parent, const std::string& name, ui::Rect rect) {
    HeaderWidgets h;
    h.root = &Panel(parent, name, rect);
    // Right to left: the avatar and seat number, the action, the card, the countdown.
    h.avatar = &h.root->add<ui::Image>("Avatar");
    h.avatar->setRect(rect.w - 70, 6, 56, 56);
    h.number = &lobby::AddLabel(*h.root, "Number", "", {rect.w - 120, 14, 44, 40}, style::kBodySize,
                                style::kGold);
    h.action = &lobby::AddLabel(*h.root, "ActionName", "", {rect.w - 620, 10, 490, 48},
                                style::kBodySize, style::kCream);
    h.card = &h.root->add<ui::Image>("CartBoxFront");
    h.card->setRect(200, 4, 42, 60);
    h.countdown = AddCountdown(*h.root, {20, 10, 160, 48});
    return h;
}

// Touches the widget only when its state differs, because draw calls this every frame with mostly
// unchanged flags. A null widget is ignored.
void Show(ui::Widget* widget, bool shown) {
    if (widget != nullptr && widget->active() != shown)
        widget->setActive(shown);
}

// Sets the text only when it has changed, which spares a needless update each frame. A null text
// is ignored.
void Write(ui::Text* text, const std::string& value) {
    if (text != nullptr && text->text() != value)
        text->setText(value);
}

// The slider is used without a null check, so the widgets must come from AddCountdown.
void Draw(CountdownWidgets& widgets, const CountdownView& view) {
    Write(widgets.text, view.text);
    widgets.slider->setValue(view.slider, false);
}

// Pictures 0 to 7 are accepted and any other index falls back to picture 0: 5 gives "ui/avatar_5",
// while 8 and -1 give "ui/avatar_0".
std::string AvatarPicture(int avatar) {
    return "ui/avatar_" + std::to_string(avatar >= 0 && avatar < 8 ? avatar : 0);
}

}  // namespace

void BuildTableBackground(ui::Widget& root) {
    auto& table = root.add<ui::Image>("TableBackground", "match/table");
    table.setFillParent(true);
}

MatchScreen::MatchScreen(ui::Widget& root) {
    build(root);
}

// The order of creation matters, since widgets added later lie above earlier ones. The winner,
// loser and report panels come last and so cover the menu and the headers where they overlap.
void MatchScreen::build(ui::Widget& root) {
    auto& layer = root.add<ui::Widget>("MatchPopUps");
    layer.setFillParent(true);

    w_.deckPile = &layer.add<ui::Image>("mainBackCart", "cards/back_0");
    w_.deckPile->setRect(600, 40, 80, 116);
    w_.deckCount = &lobby::AddLabel(layer, "reminderCart", "", {580, 160, 120, 32},
                                    style::kBodySize, style::kCream);

    w_.banner = &Panel(layer, "TurnerBox", {390, 290, 500, 70});
    w_.bannerTitle =
        &lobby::AddLabel(*w_.banner, "title", "", {10, 8, 480, 54}, style::kBodySize, style::kGold);

    w_.startUp = &Panel(layer, "pupUps1", {390, 280, 500, 100});
    lobby::AddLabel(*w_.startUp, "Text", "در انتظار شروع بازی", {10, 20, 480, 60}, style::kBodySize,
                    style::kCream);

    // The menu fills the free middle of the table, between the upper seats' cards, the
    // side seats and the own seat, so the player sees every seat while choosing.
    w_.menu = &Panel(layer, "pupUpsTypes10", {340, 254, 600, 136});
    lobby::AddLabel(*w_.menu, "Title", "نوبت شماست", {300, 2, 290, 34}, style::kBodySize,
                    style::kGold);
    w_.menuCountdown = AddCountdown(*w_.menu, {12, 2, 200, 36});
    for (std::size_t i = 0; i < kMenu.size(); ++i) {
        // Right to left in a row of four, then a row of three.
        const float column = static_cast<float>(i % 4);
        const float row = static_cast<float>(i / 4);
        const DecisionButton button = kMenu[i].button;
        // Columns step left by 144 for a width of 140, leaving a gap of 4, and rows step down by
        // 48. Button 3 lands at x 14, y 40, and button 5 (column 1, row 1) at x 302, y 88. The
        // lowest edge is 132, inside the panel's height of 136.
        auto& b = lobby::AddButton(*w_.menu, "Btn" + std::to_string(i), kMenu[i].caption,
                                   {446 - column * 144, 40 + row * 48, 140, 44});
        auto* caption = b.findDeep<ui::Text>("Caption");
        // Captions differ a lot in length, so the text is fitted to the button's width instead of
        // running over its edge.
        caption->setFontSize(style::kSmallSize + 2);
        caption->setOverflow(ui::TextOverflow::FitWidth);
        // The button value is captured by copy because the loop variable is gone by the time of a
        // click. The controller is looked up at the click as well, so nothing happens when there
        // is none.
        b.setOnClick([button] {
            if (GameManager* game = GameManager::Instance())
                game->Press(button);
        });
        w_.menuButtons[i] = &b;
    }

    w_.targetHeader = AddHeader(layer, "type7Header", {140, 108, 1000, 68});
    w_.exchangeHeader = AddHeader(layer, "type9Header", {190, 128, 900, 68});
    w_.exchangeSubmit = &lobby::AddButton(layer, "ChangeBtnCart", "تایید", {540, 446, 200, 56});
    w_.exchangeSubmit->setOnClick([] {
        if (GameManager* game = GameManager::Instance())
            game->ChangeBtnCart();
    });
    // This button isn't made by Panel, which hides what it creates, so it has to be hidden here
    // until the exchange picker opens.
    w_.exchangeSubmit->setActive(false);

    w_.boardCountdownRoot = &layer.add<ui::Widget>("typeHandleGameTimer");
    // Inside the board's plate, at its lower left clear of the chat button: the panel's
    // buttons stand at the right.
    w_.boardCountdownRoot->setRect(110, 548, 300, 40);
    // The rectangle is relative to the root above, so it starts at 0, 0. Hiding that root hides
    // the text and the bar together.
    w_.boardCountdown = AddCountdown(*w_.boardCountdownRoot, {0, 0, 300, 40});
    w_.boardCountdownRoot->setActive(false);

    w_.winner = &Panel(layer, "pupUps2", {390, 140, 500, 400});
    // The logo and the userWinner block both start at 20, 20 in the panel. They share the space
    // because the controller shows one or the other.
    w_.logoWinner = &lobby::AddLabel(*w_.winner, "logoWinner", "شما برنده شدید", {20, 20, 460, 60},
                                     style::kTitleSize, style::kGold);
    w_.userWinner = &w_.winner->add<ui::Widget>("userWinner");
    w_.userWinner->setRect(20, 20, 460, 130);
    w_.userWinnerAvatar = &w_.userWinner->add<ui::Image>("userWinnerAvatar");
    w_.userWinnerAvatar->setRect(360, 10, 96, 96);
    w_.userWinnerText = &lobby::AddLabel(*w_.userWinner, "userWinnerText", "", {0, 20, 350, 80},
                                         style::kBodySize, style::kCream);
    w_.winnerRewards = &lobby::AddLabel(*w_.winner, "Rewards", "", {20, 160, 460, 130},
                                        style::kBodySize, style::kCream);
    // GoHome sends the leave message and loads the home scene. A player who doesn't wait for the
    // timed exit takes the same path through this button.
    lobby::AddButton(*w_.winner, "GoHome", "بازگشت", {150, 310, 200, 60}).setOnClick([] {
        if (GameManager* game = GameManager::Instance())
            game->GoHome();
    });

    w_.loser = &Panel(layer, "pupUpsEsenssial0", {390, 160, 500, 360});
    lobby::AddLabel(*w_.loser, "Title", "شما از بازی خارج شدید", {20, 20, 460, 60},
                    style::kTitleSize, style::kGold);
    w_.loserRewards = &lobby::AddLabel(*w_.loser, "Rewards", "", {20, 100, 460, 130},
                                       style::kBodySize, style::kCream);
    lobby::AddButton(*w_.loser, "GoHome", "بازگشت", {150, 270, 200, 60}).setOnClick([] {
        if (GameManager* game = GameManager::Instance())
            game->GoHome();
    });

    w_.report = &Panel(layer, "userAlertNameConfirm", {390, 240, 500, 200});
    lobby::AddLabel(*w_.report, "Text", "نام این بازیکن نامناسب است؟", {20, 20, 460, 60},
                    style::kBodySize, style::kCream);
    lobby::AddButton(*w_.report, "Confirm", "گزارش", {270, 110, 200, 60}).setOnClick([] {
        if (GameManager* game = GameManager::Instance())
            game->ConfirmAlertUserName();
    });
    lobby::AddButton(*w_.report, "Cancel", "انصراف", {30, 110, 200, 60}).setOnClick([] {
        if (GameManager* game = GameManager::Instance())
            game->CloseAlertUserName();
    });
}

void MatchScreen::update() {
    // Without a controller nothing is drawn and the widgets keep their last state.
    if (const GameManager* game = GameManager::Instance())
        draw(*game);
}

void MatchScreen::draw(const GameManager& game) {
    const MatchPopups& p = game.popups();
    const TableModel& table = game.Table();
    const double now = frameClock().now();

    w_.deckPile->setPictureKey("cards/back_" + std::to_string(table.deckBack));
    Write(w_.deckCount, table.deckCount);
    // The pile lies on the table: whatever covers the table covers it too.
    const bool tableCovered = p.shows(PopupType::decisionBoard) ||
                              p.shows(PopupType::exchangePicker) ||
                              p.shows(PopupType::targetChoice) || p.shows(GeneralPopup::winner) ||
                              p.shows(GeneralPopup::playerList) || (p.loser && p.panelloser);
    // The new-turn menu isn't among the covering pop-ups: it starts at y 254, below the pile and
    // its count, which end at 192.
    Show(w_.deckPile, !tableCovered);
    Show(w_.deckCount, !tableCovered);
    // Compares a counter rather than the title, so a second show with the same title still
    // restarts the banner. Several shows between two frames count as one, with the latest title. A
    // show seen at 10.0 seconds sets the end to 12.5.
    if (table.bannerShows != bannerShows_) {
        bannerShows_ = table.bannerShows;
        bannerUntil_ = now + kBannerSeconds;
        Write(w_.bannerTitle, table.bannerTitle);
    }
    const bool popUpOpen = p.shows(PopupType::newTurnMenu) || p.shows(PopupType::targetChoice) ||
                           p.shows(PopupType::exchangePicker) || p.shows(PopupType::decisionBoard);
    // An open pop-up hides the banner but doesn't stop its time. If the menu closes one second
    // after the show, the banner appears for the remaining 1.5 seconds.
    Show(w_.banner, now < bannerUntil_ && !popUpOpen);
    Show(w_.startUp, p.shows(GeneralPopup::startUp1));

    Show(w_.menu, p.shows(PopupType::newTurnMenu));
    Draw(w_.menuCountdown, p.type10);
    // Entry 3 is the killer and entry 6 the strako. The other five buttons are left as they are
    // here, whatever the player can afford.
    w_.menuButtons[3]->setInteractable(p.btnAdamKosh);
    w_.menuButtons[6]->setInteractable(p.btnStrakon);

    // Both pickers share this path. Their contents are refreshed even while hidden, so a header is
    // already up to date in the frame that shows it.
    auto drawHeader = [](HeaderWidgets& h, const PickerHeader& header, const CountdownView& view,
                         bool shown) {
        Show(h.root, shown);
        Write(h.action, header.actionName);
        Write(h.number, header.number);
        h.avatar->setPictureKey(AvatarPicture(header.avatar));
        h.card->setPictureKey(header.cardPicture);
        Draw(h.countdown, view);
    };
    drawHeader(w_.targetHeader, p.type7Header, p.type7, p.shows(PopupType::targetChoice));
    drawHeader(w_.exchangeHeader, p.type9Header, p.type9, p.shows(PopupType::exchangePicker));
    Show(w_.exchangeSubmit, p.shows(PopupType::exchangePicker));
    // The chat box opens over the board: its countdown waits under it.
    Show(w_.boardCountdownRoot, p.shows(PopupType::decisionBoard) && !p.communicate);
    Draw(w_.boardCountdown, p.type12);

    Show(w_.winner, p.shows(GeneralPopup::winner));
    Show(w_.logoWinner, p.logoWinner);
    Show(w_.userWinner, p.userWinner);
    w_.userWinnerAvatar->setPictureKey(AvatarPicture(p.userWinnerAvatar));
    // An empty name blanks the whole line, which keeps the fixed words from standing alone without
    // a player.
    Write(w_.userWinnerText, p.userWinnerName.empty()
                                 ? std::string()
                                 : "بازیکن شماره " + p.userWinnerNumber + " " + p.userWinnerName +
                                       " " + p.userWinnerText);
    // The reward fields are filled by the local player's own win, so they are left out when the
    // pop-up names another winner.
    Write(w_.winnerRewards, p.userWinner ? std::string()
                                         : "جام: " + p.cupReward + "\nسکه: " + p.coinReward +
                                               "\nتجربه: " + p.xpReward);
    // Both flags are needed: the timed hiding of the loser pop-up clears panelloser and leaves
    // loser set.
    Show(w_.loser, p.loser && p.panelloser);
    Write(w_.loserRewards, "جام: " + p.cupRewardLoser + "\nسکه: " + p.coinRewardLoser +
                               "\nتجربه: " + p.xpRewardLoser);
    Show(w_.report, p.userAlertNameConfirm);
}

}  // namespace match
