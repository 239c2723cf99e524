// `M_ForbenNameManager`: the reported-names page. It lists the names waiting once
// when it opens; a row's button forces a rename of that user (3005), and the field
// below adds any name to the forbidden names (3006). Neither redraws the list.
#pragma once

#include "admin/connection/page_managers.h"
#include "admin/connection/reply_rows.h"
#include "admin/pages/console_page.h"
#include "ui/input_field.h"
#include "ui/scroll_list.h"
#include "ui/text.h"

namespace admin {

/// One reported name on screen.
class AlertNameUserItem final : public ui::Widget {
  public:
    AlertNameUserItem();
    void fill(const NameAlert& alert);
    /// The row's rename button.
    void ChangeAndDelete();

    ui::Text* AlertName;
    ui::Text* userID;
    std::string userIDString;
};

class M_ForbenNameManager final : public ConsolePage, public NamesPage {
  public:
    using ConsolePage::ConsolePage;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void RequestItemUserNameAlertFromServer();
    void getUserAlertNameList(const std::string& data) override;
    /// The forbid button.
    void addForbiddenName();

    ui::InputField* forbiddenName = nullptr;
    ui::ScrollList* alerts = nullptr;
};

}  // namespace admin
