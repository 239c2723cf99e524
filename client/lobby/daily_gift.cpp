/*
 * Turns the server's daily reply into the state of an eight-slot panel and sends the claim back.
 * The constructor builds each slot once with its claim parts hidden and its lock showing; a reply
 * is then parsed, picks the prize table and unlocks slots up to the current day. `canGetPrize` is
 * shared by all days: drawing a due day sets it, and a claim clears it before sending. The claim
 * buttons capture `this`, so the object must stay at its address while the panel's widgets can be
 * pressed.
 */
#include "client/lobby/daily_gift.h"

#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/common/lobby_requests.h"
#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

using client::Connection;

namespace {

constexpr const char* kReady = "دریافت کنید";
// What days 1, 3, 5 and 7 give, as the panel shows them.
const char* const kDayPrize[8] = {"100 سکه", "", "1 روز اشتراک", "", "300 سکه", "", "500 سکه", ""};
/// Ten minutes after the server makes the next day due.
constexpr std::int64_t kNextDayNotice = 24 * 3600 + 10 * 60;

}  // namespace

// Elements 1, 3, 5 and 7 are picture numbers and the others are amounts. Type 2, for example,
// gives sticker 3 on day 2, avatar 2 on day 4, sticker 4 on day 6 and card back 2 on day 8.
std::vector<DailyGiftType> DefaultDailyGiftTypes() {
    return {{1, {100, 1, 1, 1, 300, 2, 500, 1}},
            {2, {100, 3, 1, 2, 300, 4, 500, 2}},
            {3, {100, 5, 1, 3, 300, 6, 500, 3}},
            {4, {100, 7, 1, 4, 300, 8, 500, 4}}};
}

DailyGift::DailyGift(ui::Widget& root, std::vector<DailyGiftType> tables)
    : tables_(std::move(tables)) {
    auto& cover = AddCover(root, "listOfGameDailyRewardBox");
    cover.setVisible(false);
    listOfGameDailyRewardBox_ = &cover;
    auto& panel = AddCentredPanel(cover, "DailyPanel", {1160, 560});
    AddLabel(panel, "Title", "جایزه روزانه", {380, 16, 400, 60}, style::kTitleSize, style::kGold);
    AddButton(panel, "dailyClose", "بستن", {480, 480, 200, 64});
    // Slots are 130 wide and 137 apart: day 1 starts at x 993 and day 8 at x 34.
    for (int d = 1; d <= 8; ++d) {
        // Day 1 at the right, as the ladder reads right to left.
        const float x = 1160 - 30 - static_cast<float>(d) * 137;
        auto& slot = panel.add<ui::Image>("day" + std::to_string(d), "ui/toast");
        slot.setRect(x, 100, 130, 360);
        AddLabel(slot, "dayName", "روز " + std::to_string(d), {0, 8, 130, 40}, style::kBodySize,
                 style::kCream);
        DaySlotWidgets& w = days_[static_cast<std::size_t>(d - 1)];
        // Day 1's parts carry no number, those of days 2 to 8 carry theirs.
        const std::string n = d == 1 ? "" : std::to_string(d);
        w.prize = &slot.add<ui::Image>("prize", "ui/coin");
        w.prize->setRect(25, 60, 80, 80);
        AddLabel(slot, "prizeText", kDayPrize[d - 1], {0, 146, 130, 40}, style::kSmallSize,
                 style::kGold);
        w.btnGetActive = &slot.add<ui::Image>("btnGetActive" + n, "ui/vip_glow");
        w.btnGetActive->setRect(5, 250, 120, 90);
        w.btnGetActive->setVisible(false);
        w.btnGet = &AddButton(slot, "btnGet" + n, "دریافت", {8, 270, 114, 54});
        w.btnGet->setVisible(false);
        // Looks the caption up by name and uses it at once, so AddButton must keep naming its text
        // "Caption".
        w.btnGetText = w.btnGet->find<ui::Text>("Caption");
        w.btnGetText->setFontSize(style::kSmallSize - 2);
        w.btnGet->setOnClick([this, d] { GetDailyPrize(d); });
        w.Received = &slot.add<ui::Image>("Received" + n, "ui/selected");
        w.Received->setRect(40, 200, 50, 50);
        w.Received->setVisible(false);
        // The lock stands where the claim button comes once the day is reached.
        w.CoverLock = &slot.add<ui::Image>("CoverLock" + n, "ui/lock");
        w.CoverLock->setRect(41, 266, 48, 60);
    }
    panel.find<ui::Button>("dailyClose")->setOnClick([this] {
        listOfGameDailyRewardBox_->setVisible(false);
    });
}

// Nothing is stored or drawn until all three fields read as numbers, so a bad reply leaves the
// panel as it was. Fields after the third are ignored.
bool DailyGift::ReadyMyDailyPrize(const std::string& data) {
    const auto fields = client::SplitFields(data, ',');
    if (fields.size() < 3)
        return false;
    const auto day = client::ParseInt32(fields[0]);
    const auto type = client::ParseInt32(fields[2]);
    if (!day || !type || !client::ParseInt64(fields[1]))
        return false;
    // Must be set before InitScreen, whose call to drawPrizes picks the table by this type.
    dailyPrizeType = *type;
    InitScreen(*day, fields[1]);
    return true;
}

// Types count from 1 and tables from 0, so type 1 reads tables_[0]. An unknown type or no
// connection leaves the pictures unchanged.
void DailyGift::drawPrizes() {
    const Connection* connection = Connection::Instance();
    if (dailyPrizeType < 1 || static_cast<std::size_t>(dailyPrizeType) > tables_.size() ||
        connection == nullptr)
        return;
    const DailyGiftType& table = tables_[static_cast<std::size_t>(dailyPrizeType - 1)];
    // Only stickers 1 to 12 have a picture of their own; other numbers get the plain sticker
    // picture.
    auto stickerPicture = [](int id) {
        return id >= 1 && id <= 12 ? "ui/sticker_" + std::to_string(id) : std::string("ui/sticker");
    };
    days_[1].prize->setPictureKey(stickerPicture(table.prizeDay[1]));
    days_[5].prize->setPictureKey(stickerPicture(table.prizeDay[5]));
    const auto avatar = static_cast<std::size_t>(table.prizeDay[3]);
    // The sign is tested as well as the bound, because a negative number becomes a huge index in
    // the cast. An avatar outside the list keeps the slot's present picture, whereas a card back
    // falls back to the first one.
    if (table.prizeDay[3] >= 0 && avatar < connection->avatarImg.size())
        days_[3].prize->setPictureKey(connection->avatarImg[avatar]);
    const auto back = static_cast<std::size_t>(table.prizeDay[7]);
    const auto& backs = connection->backCarts;
    if (!backs.empty())
        days_[7].prize->setPictureKey(
            table.prizeDay[7] >= 0 && back < backs.size() ? backs[back].sprite : backs[0].sprite);
}

void DailyGift::InitScreen(int day, const std::string& activeDailyTime) {
    listOfGameDailyRewardBox_->setVisible(true);
    drawPrizes();
    const Connection* connection = Connection::Instance();
    const std::int64_t serverNow =
        connection != nullptr ? client::ParseInt64(connection->serverUnixTime).value_or(0) : 0;
    const std::int64_t activeAt = client::ParseInt64(activeDailyTime).value_or(0);
    // Strictly earlier: with both times at 1000 the day is not yet due, and at a clock of 1001 it
    // is. A clock that does not read counts as 0, which leaves any positive time not due.
    const bool due = activeAt < serverNow;
    // The bound of 8 keeps the index inside the array when the reply names a later day; day 9
    // marks all eight received and then returns below.
    for (int earlier = 1; earlier < day && earlier <= 8; ++earlier) {
        days_[static_cast<std::size_t>(earlier - 1)].CoverLock->setVisible(false);
        days_[static_cast<std::size_t>(earlier - 1)].Received->setVisible(true);
    }
    // Before the first day only day 1 loses its lock, and no claim button appears.
    if (day < 1) {
        days_[0].CoverLock->setVisible(false);
        return;
    }
    if (day > 8)
        return;
    DaySlotWidgets& current = days_[static_cast<std::size_t>(day - 1)];
    current.CoverLock->setVisible(false);
    current.btnGet->setVisible(true);
    if (due) {
        canGetPrize = true;
        current.btnGetActive->setVisible(true);
        // Days 1 and 5 keep the caption the button was built with. Day 1 also shows no countdown
        // when it is not due.
        if (day != 1 && day != 5)
            current.btnGetText->setText(kReady);
    } else if (day != 1) {
        current.btnGetText->setText(DailyGiftCountdownText(activeAt - serverNow));
    }
}

void DailyGift::GetDailyPrize(int index) {
    if (!canGetPrize) {
        Toast("در زمان مشخص شده اقدام کنید");
        return;
    }
    // Cleared before sending, so a second press gets the toast instead of sending another claim.
    // It becomes true again only when a due day is drawn.
    canGetPrize = false;
    SendToServer(protocol::NetMsg_Main::activeMyDailyPrize, UserId());
    if (index >= 1 && index <= 8) {
        DaySlotWidgets& slot = days_[static_cast<std::size_t>(index - 1)];
        slot.Received->setVisible(true);
        slot.btnGet->setVisible(false);
        slot.btnGetActive->setVisible(false);
    }
    // Day 8 ends the ladder, so it schedules no notice. The delay for the others is 86400 + 600 =
    // 87000 seconds.
    if (index == 8)
        return;
    ScheduleGameNotice("جایزه روزانت آماده شد", kNextDayNotice);
}

}  // namespace lobby
