/*
 * Builds the widgets of the score scene under one root and returns pointers through which a caller
 * can drive them. Each tab and its table share an index, and all four tables get the same
 * rectangle, so choosing which one shows and reacting to the tabs is left to the caller.
 */
#include "client/lobby/score_screen.h"

#include "client/lobby/score_table.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

constexpr float kTabsTop = scene_frame::kContentTop;
constexpr float kTableTop = kTabsTop + 60;
constexpr float kTableHeight = 470;

}  // namespace

ScoreWidgets BuildScoreScreen(ui::Widget& root) {
    ScoreWidgets w;
    w.frame = AddSceneFrame(root, "جدول امتیازات");
    const char* tabNames[] = {"tabAllCup", "tabMonthCup", "tabWeekCup", "tabAllXp"};
    const char* tabTitles[] = {"کل جام ها", "جام ماه", "جام هفته", "امتیاز"};
    const char* tableNames[] = {"_UserScoreControllerAllCup", "_UserScoreControllerMonthCup",
                                "_UserScoreControllerWeekCup", "_UserScoreControllerAllXp"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Tabs run right to left in kind order.
        const float x = 1260 - static_cast<float>(i + 1) * 250;
        // Each tab takes a 250 step, 240 wide with a gap of 10: index 0 starts at x 1010, index 3
        // at 260.
        w.tabs[i] = &AddButton(root, tabNames[i], tabTitles[i], {x, kTabsTop, 240, 50});
        auto& table = root.add<ui::ScrollList>(tableNames[i]);
        table.setRect(120, kTableTop, 1040, kTableHeight);
        table.setSpacing(6);
        table.setPadding(4);
        table.setRowTemplate([] { return std::make_unique<itemListUserScorePrefab>(); });
        w.tables[i] = &table;
    }
    // The marker is a plain widget: it only gives a place, nothing draws it.
    w.needMore = &root.add<ui::Widget>("needMore");
    // Sits 20 above the tables' bottom edge, so inside their area.
    w.needMore->setRect(120, kTableTop + kTableHeight - 20, 10, 10);
    w.loadingData = &root.add<LoadingData>();
    w.loadingData->setRect(440, kTableTop + kTableHeight + 4, 400, 36);
    return w;
}

}  // namespace lobby
