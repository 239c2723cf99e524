// `DailyGift`: the eight-day prize ladder of the home scene.
//
// Reply 90 ("day,activeTime,dailyType") draws the panel: the days before the current
// one marked received, the current day's claim button either ready ("دریافت کنید",
// when its time lies strictly before the server clock) or with the countdown to it.
// A claim sends code 91 and, for days 1 to 7, schedules a notice 24 h 10 min later
// (the server makes the next day due 24 h after a claim). The day does not advance
// on the client: the next reply 90 redraws the panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

/// One prize table: what days 2 (sticker), 4 (avatar), 6 (sticker) and 8 (card back)
/// give; the amounts of the other days belong to the panel.
struct DailyGiftType {
    int type = 0;
    std::array<int, 8> prizeDay{};  // element d - 1 is day d
};

/// The four tables of the build, type 1 to 4.
std::vector<DailyGiftType> DefaultDailyGiftTypes();

/// The widgets of one day.
struct DaySlotWidgets {
    ui::Image* Received = nullptr;
    ui::Image* CoverLock = nullptr;
    ui::Button* btnGet = nullptr;
    ui::Text* btnGetText = nullptr;
    ui::Image* btnGetActive = nullptr;  // the glow of a claimable day
    ui::Image* prize = nullptr;
};

class DailyGift {
  public:
    /// Builds the closed panel under `root`.
    DailyGift(ui::Widget& root, std::vector<DailyGiftType> tables);

    /// Draws the panel for reply 90; false when the reply does not read.
    bool ReadyMyDailyPrize(const std::string& data);
    void InitScreen(int day, const std::string& activeDailyTime);
    /// The claim button of day `index` (1 to 8).
    void GetDailyPrize(int index);

    bool canGetPrize = false;
    int dailyPrizeType = 0;

    ui::Widget& panel() const { return *listOfGameDailyRewardBox_; }
    const DaySlotWidgets& day(int n) const { return days_[static_cast<std::size_t>(n - 1)]; }

  private:
    void drawPrizes();

    std::vector<DailyGiftType> tables_;
    ui::Widget* listOfGameDailyRewardBox_ = nullptr;
    std::array<DaySlotWidgets, 8> days_{};
};

}  // namespace lobby
