// `M_Home`: the console's home page: the counters of name reports waiting and of
// live rooms, the phone field of the user page, and the buttons of the other pages.
// One second after it opens it asks both counts; every 3018 answer (those of the
// connection's clock included) overwrites the live-room count.
#pragma once

#include "admin/connection/page_managers.h"
#include "admin/pages/console_page.h"
#include "engine/routine.h"
#include "ui/input_field.h"
#include "ui/text.h"

namespace admin {

class M_Home final : public ConsolePage, public HomePage {
  public:
    using ConsolePage::ConsolePage;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ShowAlertNameCount(const std::string& count) override;
    void ShowGameOnlineCount(const std::string& count) override;

    // The page's buttons.
    void manageUser();
    void manageGame();
    void manageShop(int type);
    void manageUserNameAlert();

    engine::Routine RequestItemCountAlertNameFromServer();

    ui::InputField* userNumberPhone = nullptr;
    ui::Text* numberAlertName = nullptr;
    ui::Text* numberGameOnline = nullptr;
};

}  // namespace admin
