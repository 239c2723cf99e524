/*
 * Turns the account fields of the registered connection into the texts, picture keys and bar
 * values of the strip. `UserBoxTextsOf` does the working out without touching a widget, and
 * `init()` copies its result into the widgets that `build()` made. `awake()` takes the scene slot
 * before it builds, so the widget pointers are set only on the box that holds the slot, and both
 * drawing methods check the slot before they use them. The button handlers keep no state: they ask
 * the match search callback where it matters and pass the request to the engine or the connection.
 */
#include "client/lobby/user_box_view.h"

#include "client/connection/connection.h"
#include "client/connection/level_helper.h"
#include "client/connection/text_fields.h"
#include "client/lobby/catalogue_pictures.h"
#include "client/lobby/lobby_scene_frame.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "engine/engine.h"

namespace lobby {

using client::Connection;
using client::LevelHelper;

namespace {

constexpr const char* kShopSceneName = "1-Shop";
constexpr std::int64_t kDay = 86400;
constexpr int kCupStep = 30;

// Takes the end of the VIP time and the clock as decimal seconds. A `vip` flag other than 1 gives
// the zero text even when the end still lies ahead. With 200000 seconds left the result is "2",
// because the division drops the started day.
std::string vipText(const client::ClientState& state, const std::string& serverUnixTime) {
    const std::int64_t end = client::ParseInt64(state.vipDate).value_or(0);
    const std::int64_t now = client::ParseInt64(serverUnixTime).value_or(0);
    const std::int64_t remaining = end - now;
    if (remaining <= 0 || state.vip != 1)
        return "صفر";
    // Remainders from 1 to 86399 seconds end here, so the division below never yields "0".
    if (remaining < kDay)
        return " نیم";
    return std::to_string(remaining / kDay);
}

// The bars only display a value, so they are made non-interactable and the player cannot drag
// them.
ui::Slider& addBar(ui::Widget& parent, const std::string& name, ui::Rect rect) {
    auto& bar = parent.add<ui::Slider>(name);
    bar.setRect(rect.x, rect.y, rect.w, rect.h);
    bar.setInteractable(false);
    return bar;
}

}  // namespace

UserBoxTexts UserBoxTextsOf(const client::ClientState& state, const std::string& serverUnixTime) {
    UserBoxTexts texts;
    texts.userName = state.userName;
    texts.coin = state.coin;
    // Only the rank name, rank picture and cup bar use the parsed number; the label prints
    // `state.cup` as it came.
    const int cups = client::ParseInt32(state.cup).value_or(0);
    texts.cup = LevelHelper::SetRankNameWithCup(cups) + " - " + state.cup;
    texts.avatarPicture =
        PictureAt(state.avatarImg, client::ParseInt32(state.selectedAvatar).value_or(0));
    texts.rankPicture = PictureAt(state.rankImg, LevelHelper::SetRankIndexWithCup(cups));
    // The level rules take the experience as text, so an unreadable value is replaced by "0"
    // before it reaches them.
    const std::string xp = client::ParseInt32(state.xp) ? state.xp : "0";
    texts.level = LevelHelper::SetlevelWithXp(xp).value_or("0");
    // The pair holds decimal texts, progress first and width second, while the label shows the
    // width first. Progress "30" with width "120" gives "120 / 30" and a bar at 0.25. Without a
    // status the text stays empty and the bar stays at 0.
    if (const auto status = LevelHelper::SetXpStatus(xp)) {
        const auto& [progress, width] = *status;
        texts.xpStatus = width + " / " + progress;
        texts.xpBar = static_cast<float>(std::stod(progress) / std::stod(width));
    }
    // The way through the current rank step: 0 on a step's first cup.
    const int step = ((cups % kCupStep) + kCupStep) % kCupStep;
    // The second modulo above keeps the step within 0 to 29 even for negative cups: -5 becomes 25.
    // With 47 cups the step is 17 and the bar stands at about 0.57. The cast must come before the
    // division, since whole numbers would give 0.
    texts.cupBar = static_cast<float>(step) / kCupStep;
    texts.vipReminder = vipText(state, serverUnixTime);
    return texts;
}

UserBoxInfoPrefab::UserBoxInfoPrefab(ui::UiCanvas& canvas, UserBoxSettings settings)
    : canvas_(canvas), settings_(std::move(settings)) {}

UserBoxInfoPrefab* UserBoxInfoPrefab::Instance() {
    return SceneSlot<client::UserBoxView>::Instance<UserBoxInfoPrefab>();
}

void UserBoxInfoPrefab::awake() {
    // A box that cannot take the slot destroys itself and returns before `build()`, so it adds
    // nothing to the canvas.
    if (!slot_.take(this)) {
        destroy();
        return;
    }
    build();
}

void UserBoxInfoPrefab::start() {
    if (slot_.held())
        init();
}

void UserBoxInfoPrefab::onDestroy() {
    slot_.release();
}

void UserBoxInfoPrefab::build() {
    const ui::Rect strip = user_box_layout::kStrip;
    // The box is built before the scene's own widgets: the background goes first so
    // that it lies under the strip and not over it.
    AddSceneBackground(canvas_.root());
    auto& box = canvas_.root().add<ui::Image>("UserBox", "ui/user_box");
    box.setRect(strip.x, strip.y, strip.w, strip.h);
    box.setBlocksPointer(true);
    // Right to left: the avatar and the name on the right, the buttons on the left.
    AvatarImg = &box.add<ui::Image>("AvatarImg");
    AvatarImg->setRect(1192, 8, 80, 80);
    UserNameTxt = &AddFittedLabel(box, "UserNameTxt", {962, 6, 220, 40}, style::kBodySize,
                                  style::kCream, ui::TextAlign::Right);
    LevelValueTxt =
        &AddFittedLabel(box, "LevelValueTxt", {1132, 50, 50, 38}, style::kSmallSize, style::kGold);
    xpStatus = &addBar(box, "xpStatus", {962, 62, 160, 14});
    XpValueStatusTxt = &AddFittedLabel(box, "XpValueStatusTxt", {962, 76, 160, 18},
                                       style::kSmallSize - 4, style::kMuted);
    RankImg = &box.add<ui::Image>("RankImg");
    RankImg->setRect(880, 12, 72, 72);
    CupValueTxt = &AddFittedLabel(box, "CupValueTxt", {660, 10, 210, 40}, style::kSmallSize,
                                  style::kCream, ui::TextAlign::Right);
    cupStatus = &addBar(box, "cupStatus", {670, 60, 200, 14});
    auto& coinIcon = box.add<ui::Image>("CoinIcon", "ui/coin");
    coinIcon.setRect(600, 24, 48, 48);
    CoinValueTxt = &AddFittedLabel(box, "CoinValueTxt", {440, 24, 150, 48}, style::kBodySize,
                                   style::kGold, ui::TextAlign::Right);
    AddLabel(box, "VipTitle", "ویژه:", {360, 10, 70, 36}, style::kSmallSize, style::kMuted);
    vipReminder =
        &AddFittedLabel(box, "vipReminder", {360, 48, 70, 36}, style::kSmallSize, style::kCream);
    // The click handlers of both buttons capture `this`, so the box has to live as long as they
    // can be pressed.
    AddButton(box, "GoShop", "فروشگاه", {180, 18, 160, 60}).setOnClick([this] { GoShop(); });
    AddButton(box, "OpenSupport", "پشتیبانی", {10, 18, 160, 60}).setOnClick([this] {
        OpenSupport();
    });
}

// Works out and redraws the whole strip on each call, so it can be repeated after any account
// change. Without a connection or the slot it leaves the widgets alone.
void UserBoxInfoPrefab::init() {
    const Connection* connection = Connection::Instance();
    if (connection == nullptr || !slot_.held())
        return;
    const UserBoxTexts texts = UserBoxTextsOf(*connection, connection->serverUnixTime);
    UserNameTxt->setText(texts.userName);
    CoinValueTxt->setText(texts.coin);
    CupValueTxt->setText(texts.cup);
    AvatarImg->setPictureKey(texts.avatarPicture);
    RankImg->setPictureKey(texts.rankPicture);
    LevelValueTxt->setText(texts.level);
    XpValueStatusTxt->setText(texts.xpStatus);
    xpStatus->setValue(texts.xpBar, false);
    cupStatus->setValue(texts.cupBar, false);
    vipReminder->setText(texts.vipReminder);
}

// Redraws the coin label alone; the other widgets keep what the last `init()` drew.
void UserBoxInfoPrefab::ChangeCoinAni() {
    if (const Connection* connection = Connection::Instance(); connection && slot_.held())
        CoinValueTxt->setText(connection->coin);
}

// An unset callback counts as no search, so a box with default settings keeps its buttons working.
bool UserBoxInfoPrefab::searching() const {
    return settings_.searchingForMatch && settings_.searchingForMatch();
}

void UserBoxInfoPrefab::GoShop() {
    if (!searching())
        engine().loadScene(kShopSceneName);
}

// Both outcomes go through the connection, so it is checked before the search.
void UserBoxInfoPrefab::OpenSupport() {
    Connection* connection = Connection::Instance();
    if (connection == nullptr)
        return;
    if (searching()) {
        connection->SetNewMessage("تا شروع بازی ؛از بازی خارج نشوید.");
        return;
    }
    // The path brings its own leading slash, so `supportSite` is given without a trailing one.
    connection->OpenUrl(settings_.supportSite + "/support/");
}

void UserBoxInfoPrefab::GoFriend() {
    if (Connection* connection = Connection::Instance())
        connection->SetNewMessage("این قسمت به زودی فعال خواهد شد.");
}

void UserBoxInfoPrefab::BuyForFriend() {
    GoFriend();
}

}  // namespace lobby
