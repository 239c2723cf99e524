// `ConnectionScreen`: the connection's own screen objects, drawn over every scene.
//
// The connection keeps what it shows as plain state (`Connection::ui`): the toast
// strip, the waiting and loading overlays and the message box. This component
// binds that state to widgets of a canvas of its own, every frame, so the overlays
// look the same in every scene and the connection itself stays free of drawing:
//   - "MessageMiniBox" (the toast: an animator with "MessageMiniTxt") shows while a
//     toast runs; its triggers follow the connection's ("show" fades it in, "hide"
//     fades it out);
//   - "Messager" (a message box with "MessageText") is open while the connection's
//     message box is; its close button asks the connection to close it;
//   - "WaitingOverlay" and "LoadingOverlay" cover the screen, and take every press,
//     while the connection shows them.
//
// The screen of the registered connection travels with it across scenes; the screen
// of a second connection (the login scene loaded again) ends with its scene. It must
// be added to the same scene right after its connection, which it must not outlive.
#pragma once

#include <string>

#include "client/connection/connection.h"
#include "engine/component.h"
#include "ui/animator.h"
#include "ui/message_box.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace lobby {

class ConnectionScreen final : public engine::Component {
  public:
    ConnectionScreen(client::Connection& connection, ui::Vec2 canvasSize);

    /// Follows its connection across scene loads when that one does.
    void awake() override;
    /// Copies the connection's state into the widgets, then runs the canvas.
    void update() override;

    /// The overlay canvas (drawn, and offered presses, above the scene's canvas).
    ui::UiCanvas& canvas() { return canvas_; }
    const ui::UiCanvas& canvas() const { return canvas_; }
    client::Connection& connection() const { return connection_; }

    /// Copies the state now (update() does it every frame).
    void sync();

  private:
    void syncToast();
    void syncMessageBox();

    client::Connection& connection_;
    ui::UiCanvas canvas_;
    ui::Widget* waiting_ = nullptr;
    ui::Widget* loading_ = nullptr;
    ui::Text* waitingDots_ = nullptr;
    ui::MessageBox* messager_ = nullptr;
    ui::Animator* toastBox_ = nullptr;
    ui::Text* toastText_ = nullptr;
    std::string lastTrigger_;
    double dotsClock_ = 0;
};

}  // namespace lobby
