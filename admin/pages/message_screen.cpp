/*
 * Builds one hidden text box at construction and from then on mirrors the connection's message
 * state into it on each update; when a message appears or goes is decided by the connection, never
 * here.
 */
#include "admin/pages/message_screen.h"

#include "admin/connection/m_connection.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace admin {

MessageScreen::MessageScreen(ui::Vec2 canvasSize) : canvas_(canvasSize) {
    box_ = &canvas_.root().add<ui::Image>("MessageBox", "ui/toast");
    box_->setRect(290, 640, 700, 60);
    text_ = &lobby::AddLabel(*box_, "Txtmessage", "", {10, 4, 680, 52}, lobby::style::kBodySize,
                             lobby::style::kInk);
    box_->setVisible(false);
}

void MessageScreen::awake() {
    claimInstance(this);
}

void MessageScreen::update() {
    const M_connection* connection = M_connection::Instance();
    if (connection == nullptr)
        return;
    const MessageBoxState& state = connection->messageBox();
    box_->setVisible(state.shown);
    // The label is set only when its text differs, so a message that stays up costs a comparison
    // each frame.
    if (text_->text() != state.text)
        text_->setText(state.text);
}

}  // namespace admin
