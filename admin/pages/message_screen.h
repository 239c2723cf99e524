// The console's message box on a canvas of its own, over every page: it shows the
// connection's message while it is shown, in the band at the foot of the screen.
// One per process, kept across page loads like the connection.
#pragma once

#include "engine/component.h"
#include "engine/single_instance.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/ui_canvas.h"

namespace admin {

class MessageScreen final : public engine::Component, public engine::SingleInstance<MessageScreen> {
  public:
    explicit MessageScreen(ui::Vec2 canvasSize);

    void awake() override;
    /// Copies the connection's message box into the widgets.
    void update() override;
    void onDestroy() override { releaseInstance(); }

    ui::UiCanvas& canvas() { return canvas_; }
    ui::Image& MessageBox() { return *box_; }
    ui::Text& Txtmessage() { return *text_; }

  private:
    ui::UiCanvas canvas_;
    ui::Image* box_;
    ui::Text* text_;
};

}  // namespace admin
