/*
 * Gives the console pages a common frame, scene changes and access to the message box. Widgets are
 * added to the canvas root, and the back actions hold a pointer to this page, so they must not run
 * after it is gone.
 */
#include "admin/pages/console_page.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "engine/engine.h"
#include "ui/image.h"

namespace admin {

void ConsolePage::buildFrame(const std::string& title, bool backToHome) {
    ui::Widget& root = canvas_.root();
    auto& background = root.add<ui::Image>("Background", "ui/login_background");
    background.setFillParent(true);
    lobby::AddLabel(root, "Title", title, {340, 10, 600, 60}, lobby::style::kTitleSize,
                    lobby::style::kGold);
    // Without backToHome, neither the button nor the canvas's back action is set.
    if (!backToHome)
        return;
    auto& back = lobby::AddButton(root, "Back", "بازگشت", {20, 14, 160, 52});
    back.setOnClick([this] { openPage(kHomeSceneName); });
    canvas_.setOnBack([this] { openPage(kHomeSceneName); });
}

void ConsolePage::openPage(const char* sceneName) {
    engine().loadScene(sceneName);
}

void ConsolePage::tell(const std::string& message) {
    // Without a connection there is no message box, so the message is dropped silently.
    if (M_connection* c = connection())
        c->haveMessage(message);
}

}  // namespace admin
