// The widgets of the login scene ("Scenes/0-InCome"), built into a canvas.
//
// Widgets carry the names the scene's manager knows them by, so a test finds and
// clicks them by name ("SendSMSBtn", "phoneNumber", "AcceptRule"...). This file
// only lays the screen out; `InComeManager` wires the buttons and runs the forms.
//
// Built state: the form ("mainBox") and the rules panel ("RullPanel") sit a little
// below their places (they slide up into them) and are hidden; the full-screen
// panels (forced update, loading, connection error) and the debug box are hidden;
// the version label shows.
//
// Every element has a place of its own: nothing is drawn over anything else in any
// state, and the lower band of the screen is left to the connection's toasts.
#pragma once

#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

/// Where the sliding parts of the login scene stand, in canvas pixels relative to
/// their anchors (y grows downwards).
namespace in_come_layout {
/// The form and the rules panel in place (centred on the screen).
inline constexpr ui::Vec2 kPanelHome{0, 0};
/// Where they wait before sliding up into place.
inline constexpr ui::Vec2 kPanelBelow{0, 60};
/// Where the accepted rules panel slides away to.
inline constexpr ui::Vec2 kRulesLeave{0, 100};
/// The error strip tucked under the form's lower edge, and slid out below it.
inline constexpr ui::Vec2 kErrorStripHome{0, 21};
inline constexpr ui::Vec2 kErrorStripShown{0, 56};
}  // namespace in_come_layout

struct InComeWidgets {
    ui::Text* gameTitle = nullptr;

    // The form.
    ui::Widget* mainBox = nullptr;
    ui::Text* titlepanel = nullptr;
    ui::InputField* phoneNumber = nullptr;
    ui::InputField* Referral = nullptr;
    ui::InputField* code = nullptr;
    ui::Text* timer = nullptr;
    ui::Button* SendSMSBtn = nullptr;
    ui::Button* VerifyCodeLoginBtn = nullptr;
    ui::Image* errorBox = nullptr;  // the error strip
    ui::Text* errorMsg = nullptr;

    // The rules panel.
    ui::Widget* RullPanel = nullptr;
    ui::Button* AcceptRule = nullptr;

    // Full-screen panels.
    ui::Widget* ForceUpdate = nullptr;
    ui::Button* DoForcedUpdate = nullptr;
    ui::Widget* loadingPanel = nullptr;
    ui::Slider* loadingPanelTimer = nullptr;
    ui::Widget* ConnectionErrorBox = nullptr;
    ui::Button* trtyAgain = nullptr;

    // The connection test box: two test buttons and the echo.
    ui::Widget* debugBox = nullptr;
    ui::Button* testConnection1 = nullptr;
    ui::Button* testConnection2 = nullptr;
    ui::Text* testConnectionText = nullptr;

    ui::Text* versionCode = nullptr;
};

/// Builds the login screen under `root` (the canvas root) and returns its parts.
InComeWidgets BuildInComeScreen(ui::Widget& root);

}  // namespace lobby
