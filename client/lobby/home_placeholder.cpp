/*
 * Draws a plain home screen with a title, the player's name and the coin count, built once in
 * `awake` and refreshed from the connection in `update`.
 */
#include "client/lobby/home_placeholder.h"

#include "client/connection/connection.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "ui/image.h"

namespace lobby {

void HomePlaceholder::awake() {
    ui::Widget& root = canvas_.root();
    auto& background = root.add<ui::Image>("Background", "ui/login_background");
    background.setFillParent(true);
    auto& panel = AddCentredPanel(root, "Panel", {640, 360});
    AddLabel(panel, "Title", "خانه", {40, 30, 560, 70}, style::kTitleSize + 6, style::kGold);
    // Both texts start empty and are filled by the first `update` that finds a connection.
    name_ = &AddLabel(panel, "UserName", "", {40, 130, 560, 70}, style::kTitleSize, style::kCream);
    coins_ = &AddLabel(panel, "Coins", "", {40, 220, 560, 70}, style::kTitleSize, style::kCream);
}

void HomePlaceholder::update() {
    const client::Connection* connection = client::Connection::Instance();
    if (connection == nullptr)
        return;
    if (name_->text() != connection->userName)
        name_->setText(connection->userName);
    // Built every frame, but the label is touched only when the text differs.
    const std::string coins = "سکه: " + connection->coin;
    if (coins_->text() != coins)
        coins_->setText(coins);
}

}  // namespace lobby
