/*
 * Lays out the whole login screen in one pass and returns plain pointers to the widgets that its
 * user must reach later. Each area has its own builder, which adds widgets under the root and
 * fills its part of one shared `InComeWidgets`. Later siblings cover earlier ones, so the order of
 * the calls is also the stacking order: background, form and rules first, full-screen covers last.
 * The pointers own nothing; they stay valid only as long as the widgets under the root.
 */
#include "client/lobby/in_come_screen.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

constexpr ui::Vec2 kFormSize{640, 420};
constexpr ui::Vec2 kRulesSize{780, 500};
constexpr ui::Vec2 kNoticeSize{680, 320};

// The rules of the rules panel; the player accepts them before giving a phone number.
constexpr const char* kRulesText =
    "با بازیکنان دیگر با احترام رفتار کنید.\n"
    "نام‌ها و پیام‌های نامناسب ممنوع است.\n"
    "هر حساب با یک شماره تلفن ساخته می‌شود.\n"
    "سکه‌های بازی ارزش پولی ندارند و منتقل نمی‌شوند.";

// Anchor and pivot are both the centre, so the position is an offset from the middle of the
// screen. On the 720-pixel-high canvas the 420-pixel form spans y 150 to 570 at home and 210 to
// 630 here, 60 pixels lower, ready to slide up.
ui::Widget& addSlidingBox(ui::Widget& root, const char* name, ui::Vec2 size) {
    auto& box = root.add<ui::Widget>(name);
    box.setAnchor({0.5f, 0.5f});
    box.setPivot({0.5f, 0.5f});
    box.setSize(size);
    box.setPosition(in_come_layout::kPanelBelow);
    box.setVisible(false);
    return box;
}

// The form uses one box for both steps: the phone fields with the send button, then the code field
// with the verify button. The parts of the second step are built here but start hidden.
void buildForm(ui::Widget& root, InComeWidgets& w) {
    auto& box = addSlidingBox(root, "mainBox", kFormSize);
    w.mainBox = &box;

    // The strip is added first so that it slides out from under the panel.
    auto& strip = box.add<ui::Image>("errorBox", "ui/toast");
    // Anchor and pivot are the middle of the lower edge, so y says how far the strip's bottom lies
    // below the box. In the 420-pixel box the strip covers 385 to 441 at home and 420 to 476 when
    // shown, just clear of the panel. Since 21 pixels stick out even at home, it is hidden and
    // transparent as well.
    strip.setAnchor({0.5f, 1});
    strip.setPivot({0.5f, 1});
    strip.setSize({560, 56});
    strip.setPosition(in_come_layout::kErrorStripHome);
    strip.setVisible(false);
    strip.setAlpha(0);
    w.errorBox = &strip;
    w.errorMsg =
        &AddLabel(strip, "errorMsg", "", {0, 0, 560, 56}, style::kSmallSize + 4, style::kError);

    auto& panel = box.add<ui::Image>("Panel", "ui/panel");
    panel.setFillParent(true);
    panel.setBlocksPointer(true);
    w.titlepanel =
        &AddLabel(panel, "titlepanel", "", {40, 28, 560, 60}, style::kTitleSize - 4, style::kCream);
    w.phoneNumber = &AddField(panel, "phoneNumber", "شماره تلفن همراه", {120, 112, 400, 64});
    w.Referral = &AddField(panel, "Referral", "کد معرف، اگر دارید", {120, 196, 400, 64});
    // Takes the same rectangle as the phone field, so the two must not be visible together. Alpha
    // 0 besides hidden lets a later fade start from nothing.
    w.code = &AddField(panel, "code", "کد پیامک شده", {120, 112, 400, 64});
    w.code->setContentType(ui::ContentType::Digits);
    w.code->setVisible(false);
    w.code->setAlpha(0);
    // Beside the button, clear of the fields: the countdown may still run when the
    // phone form comes back after a code that was not sent.
    w.timer = &AddLabel(panel, "timer", "", {460, 310, 140, 64}, style::kBodySize, style::kGold);
    // The label holds a clock text such as "00:00"; the fixed direction keeps minutes before
    // seconds among right-to-left texts.
    w.timer->setBaseDirection(ui::BaseDirection::LeftToRight);
    w.SendSMSBtn = &AddButton(panel, "SendSMSBtn", "دریافت کد", {200, 304, 240, 76});
    // Shares the send button's rectangle, so showing one step's button means hiding the other's.
    w.VerifyCodeLoginBtn = &AddButton(panel, "VerifyCodeLoginBtn", "ورود", {200, 304, 240, 76});
    w.VerifyCodeLoginBtn->setVisible(false);
    w.VerifyCodeLoginBtn->setAlpha(0);
}

void buildRules(ui::Widget& root, InComeWidgets& w) {
    auto& box = addSlidingBox(root, "RullPanel", kRulesSize);
    w.RullPanel = &box;
    auto& panel = box.add<ui::Image>("Panel", "ui/panel");
    panel.setFillParent(true);
    panel.setBlocksPointer(true);
    AddLabel(panel, "RulesTitle", "قوانین بازی", {40, 26, 700, 60}, style::kTitleSize,
             style::kGold);
    // One line per rule, each 48 pixels apart.
    AddLabel(panel, "RulesText", kRulesText, {60, 100, 660, 240}, style::kBodySize, style::kCream,
             ui::TextAlign::Start);
    // The text area ends at 100 + 240 = 340, 50 pixels above this button. Four lines of 48 pixels
    // take 192 of its 240, so one more line fits before the layout has to change.
    w.AcceptRule =
        &AddButton(panel, "AcceptRule", "قوانین را می‌پذیرم", {230, 390, 320, 80});
}

// Makes a hidden full-screen cover with a centred message panel, and no button. The text ends at y
// 190 in the panel, so callers place their button from 210 down.
ui::Image& addNotice(ui::Widget& root, const char* name, const char* text) {
    auto& cover = AddCover(root, name);
    cover.setVisible(false);
    auto& panel = AddCentredPanel(cover, "Panel", kNoticeSize);
    AddLabel(panel, "Text", text, {40, 40, 600, 150}, style::kBodySize, style::kCream);
    return cover;
}

void buildFullScreenPanels(ui::Widget& root, InComeWidgets& w) {
    auto& update = addNotice(root, "ForceUpdate",
                             "نسخه تازه‌ای از بازی منتشر شده است.\n"
                             "برای ادامه، بازی را به روز کنید.");
    w.ForceUpdate = &update;
    // The panel is found by the name `addNotice` gave it and used without a null test, so both
    // names must stay equal.
    w.DoForcedUpdate =
        &AddButton(*update.child("Panel"), "DoForcedUpdate", "به روزرسانی", {200, 210, 280, 76});

    auto& loading = AddCover(root, "loadingPanel");
    loading.setVisible(false);
    w.loadingPanel = &loading;
    AddLabel(loading, "Text", "در حال دریافت حساب شما", {240, 300, 800, 60}, style::kTitleSize,
             style::kCream);
    auto& bar = loading.add<ui::Slider>("loadingPanelTimer");
    bar.setRect(390, 390, 500, 28);
    // The slider serves as a progress bar: code sets its value and the player cannot drag it.
    bar.setInteractable(false);
    w.loadingPanelTimer = &bar;

    // Added after the loading panel, so it lies on top should both be visible.
    auto& error = addNotice(root, "ConnectionErrorBox",
                            "ارتباط با سرور برقرار نشد.\n"
                            "اتصال اینترنت خود را بررسی کنید.");
    w.ConnectionErrorBox = &error;
    w.trtyAgain =
        &AddButton(*error.child("Panel"), "trtyAgain", "تلاش دوباره", {200, 210, 280, 76});
}

void buildDebugBox(ui::Widget& root, InComeWidgets& w) {
    auto& box = root.add<ui::Image>("debugBox", "ui/toast");
    box.setRect(960, 560, 300, 130);
    box.setBlocksPointer(true);
    // A developer's tool: no state of the login shows it to a player.
    box.setVisible(false);
    w.debugBox = &box;
    w.testConnection1 = &AddButton(box, "TestConnection1", "آزمون ۱", {16, 66, 126, 52});
    w.testConnection2 = &AddButton(box, "TestConnection2", "آزمون ۲", {158, 66, 126, 52});
    w.testConnectionText = &AddLabel(box, "testConnectionText", "", {16, 10, 268, 48},
                                     style::kSmallSize, style::kMuted);
}

}  // namespace

// Call it once per root, since a second call would add a second set of widgets under the same
// names. Every pointer of the result is set by the time it returns, so users need no null tests.
InComeWidgets BuildInComeScreen(ui::Widget& root) {
    InComeWidgets w;
    auto& background = root.add<ui::Image>("Background", "ui/login_background");
    background.setFillParent(true);
    w.gameTitle =
        &AddLabel(root, "GameTitle", "استراکو آنلاین", {0, 28, 1280, 80}, 52, style::kGold);

    buildForm(root, w);
    buildRules(root, w);
    buildDebugBox(root, w);

    // The lower left corner: the band beside it belongs to the toasts.
    w.versionCode = &AddLabel(root, "versionCode", "", {20, 684, 300, 28}, style::kSmallSize,
                              style::kMuted, ui::TextAlign::Left);
    w.versionCode->setBaseDirection(ui::BaseDirection::LeftToRight);

    // Last, so that they cover everything above.
    buildFullScreenPanels(root, w);
    return w;
}

}  // namespace lobby
