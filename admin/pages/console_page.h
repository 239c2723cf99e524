// What every console page shares: its canvas, the frame of the page (background,
// title, the back button to the home page) and the way to another page.
#pragma once

#include <string>

#include "admin/connection/m_connection.h"
#include "engine/component.h"
#include "ui/button.h"
#include "ui/ui_canvas.h"

namespace admin {

class ConsolePage : public engine::Component {
  public:
    explicit ConsolePage(ui::UiCanvas& canvas) : canvas_(canvas) {}

    ui::UiCanvas& canvas() { return canvas_; }

  protected:
    /// The background and the title; with `backToHome`, a back button ("Back") and
    /// Escape that open the home page.
    void buildFrame(const std::string& title, bool backToHome = true);
    /// Loads the page's scene.
    void openPage(const char* sceneName);
    /// The console connection (null only in a console that has none).
    static M_connection* connection() { return M_connection::Instance(); }
    /// Shows `message` in the console's message box.
    static void tell(const std::string& message);

  private:
    ui::UiCanvas& canvas_;
};

/// Registers `page` as its kind's one manager, or removes the page when another one
/// is registered; false then.
template <class Kind>
bool RegisterPage(Kind* page, engine::Component& component) {
    if (client::SceneRegistry<Kind>::Register(page))
        return true;
    component.destroy();
    return false;
}

}  // namespace admin
