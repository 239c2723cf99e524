/*
 * Keeps a table of live rooms current by polling. start() asks at once and sets the next due time,
 * update() compares that time with the frame clock, and each reply runs through
 * activeGamesOnline(), which rebuilds the rows from the parsed data.
 */
#include "admin/pages/m_game_manager.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "engine/clock.h"

namespace admin {

namespace style = lobby::style;
using protocol::NetMsg_Main;

ItemOnlineGame::ItemOnlineGame() : ui::Widget("Game") {
    setSize({1180, 52});
    auto& frame = add<ui::Image>("Frame");
    frame.setFillParent(true);
    frame.setTint({30, 34, 52, 230});
    roomID = &lobby::AddLabel(*this, "roomID", "", {900, 4, 270, 44}, style::kBodySize,
                              style::kGold, ui::TextAlign::Right);
    for (std::size_t i = 0; i < userIDs.size(); ++i) {
        // Columns run right to left, 175 apart and 170 wide: user 0 covers 720 to 890, just left
        // of the room id at 900, and user 4 starts at 20.
        const float x = 720 - static_cast<float>(i) * 175;
        userIDs[i] = &lobby::AddLabel(*this, "ueser" + std::to_string(i + 1) + "ID", "",
                                      {x, 4, 170, 44}, style::kSmallSize + 2, style::kCream);
    }
}

void ItemOnlineGame::fill(const LiveRoom& room) {
    roomID->setText(room.roomID);
    for (std::size_t i = 0; i < userIDs.size(); ++i)
        userIDs[i]->setText(room.users[i]);
}

void M_gameManager::awake() {
    if (!RegisterPage<GamesPage>(this, *this))
        return;
    buildFrame("روم های زنده");
    games = &canvas().root().add<ui::ScrollList>("Games");
    games->setRect(50, 90, 1180, 540);
    games->setSpacing(6);
    games->setRowTemplate([] { return std::make_unique<ItemOnlineGame>(); });
}

void M_gameManager::start() {
    RequestActiveGamesFromServer();
    nextTime = frameClock().now() + interval;
}

void M_gameManager::update() {
    if (frameClock().now() >= nextTime) {
        // Stepping from the due time, not from now, keeps late frames from adding up: due at 13.0
        // and seen at 13.02, the next request is due at 16.0.
        nextTime += interval;
        RequestActiveGamesFromServer();
    }
}

void M_gameManager::onDestroy() {
    client::SceneRegistry<GamesPage>::Unregister(this);
}

void M_gameManager::RequestActiveGamesFromServer() {
    if (M_connection* c = connection())
        c->SendForPage<GamesPage>(NetMsg_Main::activeGamesOnline, {},
                                  {{NetMsg_Main::activeGamesOnline}});
}

void M_gameManager::activeGamesOnline(const std::string& data) {
    games->clear();
    for (const LiveRoom& room : ReadLiveRooms(data))
        games->addRow<ItemOnlineGame>().fill(room);
}

}  // namespace admin
