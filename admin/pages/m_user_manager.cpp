/*
 * Shows one account, its ledger and a form to credit it. start() asks for the first ledger page
 * and the account details with the phone number held by the connection; the details arrive in
 * sendUserDetailsAcc(), the rows in getUserBlancedList(). After that update() watches the list and
 * asks for further pages. update(), the reply handler and two routines share allowGetMoreData and
 * pagingEnded_ to decide when the next request may go out.
 */
#include "admin/pages/m_user_manager.h"

#include "admin/connection/account_texts.h"
#include "admin/connection/form_fields.h"
#include "admin/connection/ledger_labels.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace admin {

namespace style = lobby::style;
using protocol::NetMsg_Main;

namespace {

constexpr float kRowWidth = 1180;
constexpr float kRowHeight = 52;

}  // namespace

BlancedUserItem::BlancedUserItem() : ui::Widget("Row") {
    setSize({kRowWidth, kRowHeight});
    baseBox = &add<ui::Image>("baseBox");
    baseBox->setFillParent(true);
    // The cells share one height and style, so only name, position and width are passed. They are
    // laid out from the right: the mark at 1120, the new value at 20.
    const auto cell = [this](const char* name, float x, float w) {
        return &lobby::AddLabel(*this, name, "", {x, 6, w, 40}, style::kSmallSize + 2,
                                style::kCream);
    };
    StatusMark = cell("StatusMark", 1120, 50);
    typeBlanced = cell("typeBlanced", 760, 350);
    timeBlanced = cell("timeBlanced", 420, 330);
    oldValueBlanced = cell("oldValueBlanced", 220, 190);
    newValueBlanced = cell("newValueBlanced", 20, 190);
}

void BlancedUserItem::fill(const LedgerLine& line) {
    // The type decides the label and the direction; raise then sets both the sign and the row
    // colour, so the two agree.
    const LedgerReason reason = LedgerReasonOf(line.type);
    typeBlanced->setText(std::string(reason.label));
    // A time that does not parse leaves the cell as it was, blank on a new row.
    if (const auto seconds = protocol::ParseInt64(line.time))
        timeBlanced->setText(SolarDateText(*seconds));
    StatusMark->setText(reason.raise ? "+" : "-");
    const Rgba colour = LedgerRowColour(reason.raise);
    baseBox->setTint({colour.r, colour.g, colour.b, colour.a});
    oldValueBlanced->setText(line.oldValue);
    newValueBlanced->setText(line.newValue);
}

void M_userManager::awake() {
    if (!RegisterPage<UserPage>(this, *this))
        return;
    buildFrame("کاربر");
    ui::Widget& root = canvas().root();
    userID = &lobby::AddLabel(root, "userID", "", {960, 80, 300, 44}, style::kBodySize,
                              style::kGold, ui::TextAlign::Right);
    userName = &lobby::AddLabel(root, "userName", "", {640, 80, 300, 44}, style::kBodySize,
                                style::kCream, ui::TextAlign::Right);
    userCoin = &lobby::AddLabel(root, "userCoin", "", {960, 130, 300, 44}, style::kBodySize,
                                style::kCream, ui::TextAlign::Right);
    userVip = &lobby::AddLabel(root, "userVip", "", {640, 130, 300, 44}, style::kBodySize,
                               style::kCream, ui::TextAlign::Right);
    coinNeedMore = &lobby::AddField(root, "coinNeedMore", "سکه", {400, 84, 200, 50});
    vipNeedMore = &lobby::AddField(root, "vipNeedMore", "روز اشتراک", {190, 84, 190, 50});
    lobby::AddButton(root, "Credit", "افزایش", {20, 84, 150, 50}).setOnClick([this] {
        addMoreFinForClient();
    });

    ledger = &root.add<ui::ScrollList>("Ledger");
    ledger->setRect(50, 190, kRowWidth, 360);
    ledger->setSpacing(6);
    ledger->setRowTemplate([] { return std::make_unique<BlancedUserItem>(); });
    // The marker stands at the foot of the list: the last row reaching it asks the
    // next page.
    needMoreBlanced = &lobby::AddLabel(root, "needMoreBlanced", "بیشتر ...", {540, 556, 200, 30},
                                       style::kSmallSize, style::kMuted);
    // Made transparent, not hidden, because update() still uses it as the mark the last row has to
    // reach.
    needMoreBlanced->setAlpha(0);
    loadingData = &lobby::AddLabel(root, "loadingData", "در حال بارگذاری", {440, 596, 400, 40},
                                   style::kBodySize, style::kGold);
    loadingData->setVisible(false);
}

void M_userManager::start() {
    RequestItemUserFromServer();
    RequestUserDataFromServer();
}

void M_userManager::onDestroy() {
    client::SceneRegistry<UserPage>::Unregister(this);
}

std::string M_userManager::phone() const {
    const M_connection* c = connection();
    return c != nullptr ? c->userMobilePhone : std::string();
}

void M_userManager::RequestItemUserFromServer() {
    if (M_connection* c = connection())
        c->SendForPage<UserPage>(NetMsg_Main::getUserBlancedList,
                                 {phone(), std::to_string(listUserBlancedsPaginationOffsset)},
                                 {{NetMsg_Main::getUserBlancedList}});
    // Moves on when the request is made, not when rows arrive: the calls ask from offset 0, then
    // 8, then 16.
    listUserBlancedsPaginationOffsset += paginationSize;
}

void M_userManager::RequestUserDataFromServer() {
    if (M_connection* c = connection())
        c->SendForPage<UserPage>(NetMsg_Main::FullDataWithNumber, {phone()},
                                 {{NetMsg_Main::sendUserDetailsAcc, 0}});
}

void M_userManager::GetMoreData(int type) {
    (void)type;  // the list always asks for the ledger
    RequestItemUserFromServer();
}

void M_userManager::addMoreFinForClient() {
    const CheckedForm form =
        CheckForm({{"سکه", coinNeedMore->text(), FieldKind::OptionalInteger},
                   {"روز اشتراک", vipNeedMore->text(), FieldKind::OptionalInteger}});
    if (!form.ok()) {
        tell(form.refusal);
        return;
    }
    // form.values follows the order of the checks above: 0 is coins, 1 is VIP days.
    if (M_connection* c = connection())
        c->SendAdmin(NetMsg_Main::AddMoreFinForClient, {phone(), form.values[0], form.values[1]});
    coinNeedMore->setText("");
    vipNeedMore->setText("");
}

void M_userManager::sendUserDetailsAcc(const std::string& data, const std::string& op) {
    const std::vector<std::string> fields = protocol::SplitFields(data);
    // Details come in two parts told apart by op: 1 brings id and name, 2 the balance in field 0
    // and the VIP time in field 2. A part with too few fields changes nothing.
    if (op == "1" && fields.size() >= 2) {
        userID->setText("#" + fields[0]);
        userName->setText(fields[1]);
    } else if (op == "2" && fields.size() >= 3) {
        userCoin->setText("موجودی سکه : " + fields[0]);
        const M_connection* c = connection();
        if (const auto vip = VipText(fields[2], c != nullptr ? c->serverUnixTime : "0"))
            userVip->setText("مدت اشتراک : " + *vip);
    }
}

void M_userManager::getUserBlancedList(const std::string& data) {
    if (data.empty()) {
        // Needed besides the flag below: InitUserListItems() of an earlier page may still be in
        // its 2 s wait and would otherwise allow paging again.
        pagingEnded_ = true;  // past the end: no more pages for this opening
        allowGetMoreData = false;
        return;
    }
    startRoutine(InitUserListItems(ReadLedgerLines(data)));
}

// rows is taken by value so that the coroutine holds its own copy; the caller's list is a
// temporary that is gone after the call.
engine::Routine M_userManager::InitUserListItems(std::vector<LedgerLine> rows) {
    for (const LedgerLine& row : rows)
        ledger->addRow<BlancedUserItem>().fill(row);
    co_await engine::WaitSeconds{2};
    allowGetMoreData = !pagingEnded_;
}

// Counted from the start, the loading text shows for 1 s and the marker for 3 s. The paging flag
// is cleared here but set again only by InitUserListItems(), so a new request waits until rows
// have come.
engine::Routine M_userManager::ActiveLoadingData() {
    needMoreBlanced->setAlpha(1);
    allowGetMoreData = false;
    loadingData->setVisible(true);
    co_await engine::WaitSeconds{1};
    loadingData->setVisible(false);
    co_await engine::WaitSeconds{2};
    needMoreBlanced->setAlpha(0);
}

void M_userManager::update() {
    // An empty list has no last row to test; its first page comes from start(). The null test
    // covers a page whose awake() stopped before building.
    if (ledger == nullptr || ledger->rowCount() == 0)
        return;
    if (ledger->lastRowReached(*needMoreBlanced) && !loadingData->visible() && allowGetMoreData) {
        startRoutine(ActiveLoadingData());
        GetMoreData(2);
    }
}

}  // namespace admin
