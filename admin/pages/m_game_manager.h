// `M_gameManager`: the live-rooms page. It asks the list when it opens and every 3 s
// after, and each reply replaces every row: the room id and its first five seats.
#pragma once

#include "admin/connection/page_managers.h"
#include "admin/connection/reply_rows.h"
#include "admin/pages/console_page.h"
#include "ui/scroll_list.h"
#include "ui/text.h"

namespace admin {

/// One live room on screen.
class ItemOnlineGame final : public ui::Widget {
  public:
    ItemOnlineGame();
    void fill(const LiveRoom& room);

    ui::Text* roomID;
    std::array<ui::Text*, 5> userIDs;
};

class M_gameManager final : public ConsolePage, public GamesPage {
  public:
    using ConsolePage::ConsolePage;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void RequestActiveGamesFromServer();
    void activeGamesOnline(const std::string& data) override;

    int interval = 3;
    double nextTime = 0;
    ui::ScrollList* games = nullptr;
};

}  // namespace admin
