/*
 * Builds the toast band, both overlays and the message box once, on a canvas of its own, then
 * mirrors the connection's `ui` state into them on every update. Data runs one way, from that
 * state to the widgets: the close button only calls the connection, and the box itself closes in a
 * later sync, once the state says it is hidden. Between frames the screen remembers the toast's
 * last trigger and the dots' clock, so that animations start on a change and not on every frame.
 */
#include "client/lobby/connection_screen.h"

#include <cmath>

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "engine/clock.h"
#include "ui/image.h"

namespace lobby {

namespace {

constexpr double kToastFadeSeconds = 0.2;
constexpr double kDotSeconds = 0.4;
constexpr float kToastMargin = 340;  // left and right of the toast band
constexpr float kToastHeight = 60;   // one more dot of the waiting text every so often
constexpr const char* kWaitingText = "در حال اتصال به سرور";

// Hands the label back through `label`, as the waiting text is rewritten while it shows. The cover
// starts inactive and stays so until sync() turns it on.
ui::Widget& addOverlay(ui::Widget& root, const char* name, const char* text, ui::Text** label) {
    auto& cover = AddCover(root, name);
    cover.setActive(false);
    *label = &AddLabel(cover, "Text", text, {0, 320, root.size().x, 80}, style::kTitleSize,
                       style::kCream);
    return cover;
}

}  // namespace

ConnectionScreen::ConnectionScreen(client::Connection& connection, ui::Vec2 canvasSize)
    : connection_(connection), canvas_(canvasSize) {
    ui::Widget& root = canvas_.root();
    ui::Text* loadingText = nullptr;
    waiting_ = &addOverlay(root, "WaitingOverlay", kWaitingText, &waitingDots_);
    loading_ = &addOverlay(root, "LoadingOverlay", "در حال بارگذاری", &loadingText);

    messager_ = &root.add<ui::MessageBox>("Messager");
    messager_->setAnchor({0.5f, 0.5f});
    messager_->setPivot({0.5f, 0.5f});
    messager_->setSize({700, 340});
    messager_->text().setName("MessageText");
    messager_->text().setColor(style::kCream);
    messager_->text().setFontSize(style::kBodySize);
    messager_->closeButton().setOnClick([this] { connection_.closeMessagerUI(); });
    auto& closeCaption = messager_->closeButton().add<ui::Text>("Caption", "بستن");
    closeCaption.setFillParent(true);
    closeCaption.setFontSize(style::kButtonSize);
    closeCaption.setColor(style::kInk);
    closeCaption.setAlignment(ui::TextAlign::Center);

    // The toasts' own band at the foot of the screen, which the scenes leave free.
    toastBox_ = &root.add<ui::Animator>("MessageMiniBox");
    // On a 1280 x 720 canvas the band starts at x 340, y 640 and is 600 wide, with 20 units free
    // below it.
    toastBox_->setRect(kToastMargin, canvasSize.y - kToastHeight - 20,
                       canvasSize.x - 2 * kToastMargin, kToastHeight);
    toastBox_->setActive(false);
    auto& strip = toastBox_->add<ui::Image>("Strip", "ui/toast");
    strip.setFillParent(true);
    toastText_ = &AddLabel(strip, "MessageMiniTxt", "",
                           {0, 0, canvasSize.x - 2 * kToastMargin, kToastHeight}, style::kBodySize,
                           style::kCream);
}

void ConnectionScreen::awake() {
    if (connection_.persistent())
        dontDestroyOnLoad();
}

void ConnectionScreen::update() {
    // State goes first, so that the canvas advances with this frame's texts, visibility and newly
    // started fades.
    sync();
    canvas_.advance(frameClock().deltaTime());
}

void ConnectionScreen::sync() {
    const client::ConnectionUiState& state = connection_.ui;
    waiting_->setActive(state.waitingVisible);
    loading_->setActive(state.loadingVisible);
    if (state.waitingVisible) {
        // The clock runs only while the overlay shows and is not reset between waits. The
        // remainder keeps the count at 0 to 3 dots: 1.0 s / 0.4 = 2.5 gives two dots, and a full
        // cycle takes 1.6 s.
        dotsClock_ += frameClock().deltaTime();
        const int dots = static_cast<int>(std::fmod(dotsClock_ / kDotSeconds, 4.0));
        waitingDots_->setText(kWaitingText + std::string(static_cast<std::size_t>(dots), '.'));
    }
    syncMessageBox();
    syncToast();
}

void ConnectionScreen::syncMessageBox() {
    const client::MessageBoxState& box = connection_.ui.messageBox;
    if (box.visible) {
        // Shown again only when closed or when the text differs, so an unchanged box is not
        // reopened every frame.
        if (!messager_->isOpen() || messager_->message() != box.text)
            messager_->show(box.text);
    } else if (messager_->isOpen()) {
        messager_->hide();
    }
}

void ConnectionScreen::syncToast() {
    const client::ToastState& toast = connection_.ui.toast;
    if (!toast.visible) {
        toastBox_->setActive(false);
        // Forgetting the trigger lets the next toast's "show" count as a change, so it fades in
        // again.
        lastTrigger_.clear();
        return;
    }
    toastBox_->setActive(true);
    toastText_->setText(toast.text);
    // The text above follows the state every frame, but a fade starts once per trigger; restarting
    // it each frame would hold the band near its starting alpha.
    if (toast.trigger == lastTrigger_)
        return;
    lastTrigger_ = toast.trigger;
    toastBox_->setTrigger(toast.trigger);
    if (toast.trigger == "show") {
        toastBox_->setAlpha(0);
        toastBox_->tweenAlpha(1, kToastFadeSeconds);
    } else if (toast.trigger == "hide") {
        toastBox_->tweenAlpha(0, kToastFadeSeconds);
    }
}

}  // namespace lobby
