#include "client/match_board/match_hold_buttons.h"

#include <vector>

#include "client/lobby/common/game_rules.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "client/match_board/hold_button.h"

namespace match_board {

namespace {

namespace style = lobby::style;

constexpr float kRulesOut = 4000;                 // the summary's height while not held
constexpr float kPopUpsAway = 2000;               // the pop-up box's height while held
constexpr ui::Rect kGuid{20, 462, 75, 75};        // above the chat button
constexpr ui::Rect kMyButton{1185, 548, 75, 75};  // the lower right corner

HoldButton& addHoldButton(ui::Widget& root, const char* name, const char* caption, ui::Rect at,
                          std::vector<ui::Widget*> panels, float heldY, float releasedY) {
    auto& button = root.add<HoldButton>(name, "ui/badge", std::move(panels), heldY, releasedY);
    button.setRect(at.x, at.y, at.w, at.h);
    lobby::AddLabel(button, "Caption", caption, {0, 0, at.w, at.h}, style::kSmallSize,
                    style::kCream);
    return button;
}

}  // namespace

void AddMatchHoldButtons(ui::Widget& root) {
    // Moved whole by its button, so it has a size of its own rather than filling the root.
    auto& guid = root.add<ui::Widget>("guid");
    guid.setRect(0, kRulesOut, root.size().x, root.size().y);
    auto& summary = lobby::AddCentredPanel(guid, "RulesSummary", {1000, 520});
    summary.setBlocksPointer(true);
    lobby::AddLabel(summary, "Title", "خلاصه قوانین", {250, 20, 500, 60}, style::kTitleSize,
                    style::kGold);
    lobby::AddLabel(summary, "Text", lobby::kGameRulesBrief, {40, 90, 920, 400}, style::kBodySize,
                    style::kCream, ui::TextAlign::Right);
    addHoldButton(root, "Guid", "قوانین", kGuid, {&guid}, 0, kRulesOut);

    std::vector<ui::Widget*> popUpBox;
    for (const char* layer : {"MatchPopUps", "popUp12"}) {
        if (ui::Widget* widget = root.find(layer)) {
            // The layer keeps its place on the screen, sized so it can slide.
            widget->setFillParent(false);
            widget->setRect(0, 0, root.size().x, root.size().y);
            popUpBox.push_back(widget);
        }
    }
    addHoldButton(root, "MyButton", "میز", kMyButton, std::move(popUpBox), kPopUpsAway, 0);
}

}  // namespace match_board
