// `M_userManager`: the user page. It shows the account found by the phone number
// typed on the home page (id, name, balance, VIP time), its coin ledger newest first,
// one page at a time as the last row scrolls up to the marker below the list, and
// credits the account with coins and VIP days.
//
// Paging: a page is asked when the last row has reached the marker, no page is
// loading and `allowGetMoreData` is set; it is cleared at once and set again 2 s after
// the next rows are drawn. An empty reply ends the paging for this opening.
#pragma once

#include <vector>

#include "admin/connection/page_managers.h"
#include "admin/connection/reply_rows.h"
#include "admin/pages/console_page.h"
#include "engine/routine.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/scroll_list.h"
#include "ui/text.h"

namespace admin {

/// One ledger row on screen.
class BlancedUserItem final : public ui::Widget {
  public:
    BlancedUserItem();
    void fill(const LedgerLine& line);

    ui::Image* baseBox;
    ui::Text* StatusMark;
    ui::Text* typeBlanced;
    ui::Text* timeBlanced;
    ui::Text* oldValueBlanced;
    ui::Text* newValueBlanced;
};

class M_userManager final : public ConsolePage, public UserPage {
  public:
    using ConsolePage::ConsolePage;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void RequestItemUserFromServer();
    void RequestUserDataFromServer();
    void GetMoreData(int type);
    /// The credit button.
    void addMoreFinForClient();

    void sendUserDetailsAcc(const std::string& data, const std::string& op) override;
    void getUserBlancedList(const std::string& data) override;

    int paginationSize = 8;
    int listUserBlancedsPaginationOffsset = 0;
    bool allowGetMoreData = true;

    ui::Text* userID = nullptr;
    ui::Text* userName = nullptr;
    ui::Text* userCoin = nullptr;
    ui::Text* userVip = nullptr;
    ui::InputField* coinNeedMore = nullptr;
    ui::InputField* vipNeedMore = nullptr;
    ui::ScrollList* ledger = nullptr;
    ui::Text* needMoreBlanced = nullptr;
    ui::Widget* loadingData = nullptr;

  private:
    engine::Routine InitUserListItems(std::vector<LedgerLine> rows);
    engine::Routine ActiveLoadingData();
    std::string phone() const;
    bool pagingEnded_ = false;
};

}  // namespace admin
