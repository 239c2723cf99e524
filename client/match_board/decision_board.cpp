/*
 * Builds the five seat boxes and the fourteen action panels once, in the constructor, and
 * afterwards only shows, hides and refills them. A view reaches a seat through boxForView, which
 * finds the box and refuses while the board is hidden, and then through place, which fills the
 * view and hands it to the box. The seat records come from splitArrayUsers, so a build has to fill
 * that list before the addNewUser methods can pass on anything but an empty record. Panels work
 * apart from the seats: showing one first hides the others.
 */
#include "client/match_board/decision_board.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "client/match_board/board_panels.h"
#include "protocol/fields.h"

namespace match_board {

namespace style = lobby::style;

namespace {

constexpr float kBoxGap = 12;
constexpr ui::Rect kPlate{40, 16, 1200, 600};
// Lies inside the plate: 344 + 250 ends at 594, above the plate's lower edge at 616. Both are
// centred on a canvas 1280 wide, since 80 + 1120 + 80 and 40 + 1200 + 40 each make 1280.
constexpr ui::Rect kPanelArea{80, 344, 1120, 250};

}  // namespace

HandleGame::HandleGame(ui::Widget& parent, const client::ClientState& state, Hooks hooks)
    : state_(state), hooks_(std::move(hooks)) {
    auto& root = parent.add<ui::Widget>("popUp12");
    root.setFillParent(true);
    root.setBlocksPointer(true);
    root_ = &root;
    auto& plate = root.add<ui::Image>("Plate", "match/board");
    plate.setRect(kPlate.x, kPlate.y, kPlate.w, kPlate.h);
    const float width = 5 * kSeatBoxSize.x + 4 * kBoxGap;
    // The root may have no layout width yet at this point; 1280 then stands in, which puts the
    // middle of the row at 640.
    const float left = (root.layoutSize().x > 0 ? root.layoutSize().x : 1280) / 2 - width / 2;
    for (int n = 1; n <= 5; ++n) {
        // Box 5 gets offset 0 and so the left end, box 1 gets four steps of box width plus gap.
        // The name counts from 1, the array slot from 0.
        auto& box = root.add<ui::Widget>("User" + std::to_string(n) + "Box");
        // Seat 1 stands at the right: the board reads right to left.
        box.setRect(left + static_cast<float>(5 - n) * (kSeatBoxSize.x + kBoxGap), 32,
                    kSeatBoxSize.x, kSeatBoxSize.y);
        boxes_[static_cast<std::size_t>(n - 1)] = &box;
    }
    buildPanels();
    // Hidden only after everything is built; boardActive raises it later when the hook says so.
    root.setActive(false);
}

void HandleGame::buildPanels() {
    auto& area = root_->add<ui::Widget>("actionsList");
    area.setRect(kPanelArea.x, kPanelArea.y, kPanelArea.w, kPanelArea.h);
    for (std::size_t i = 0; i < kBoardPanels.size(); ++i) {
        const BoardPanel& spec = kBoardPanels[i];
        auto& panel = area.add<ui::Widget>(spec.name);
        panel.setFillParent(true);
        lobby::AddLabel(panel, "Title", spec.title, {0, 8, kPanelArea.w, 44}, style::kBodySize,
                        style::kCream);
        const auto count = static_cast<float>(spec.buttons.size());
        const float buttonWidth = 240;
        const float gap = 24;
        // Left edge of the rightmost button, from which the loop steps left. With two entries the
        // row is 504 wide, so x starts at 560 + 252 - 240 = 572 and the second button stands at
        // 308.
        float x = kPanelArea.w / 2 + (count * buttonWidth + (count - 1) * gap) / 2 - buttonWidth;
        for (const PanelButton& b : spec.buttons) {
            // A null caption ends the row: entries after it get no button either.
            if (b.caption == nullptr)
                break;
            auto& button = lobby::AddButton(panel, b.name, b.caption, {x, 80, buttonWidth, 72});
            // Copied into a local so that the click handler holds its own value and no reference
            // to the loop variable. The match is looked up at each press, so a press outside a
            // match does nothing.
            const match::DecisionButton decision = b.decision;
            button.setOnClick([decision] {
                if (match::MatchTable* table = match::CurrentMatch())
                    table->Press(decision);
            });
            x -= buttonWidth + gap;  // right to left
        }
        panel.setActive(false);
        actionsList_[i] = &panel;
    }
}

void HandleGame::awake() {
    engine::InstanceSlot<match::MatchBoard>::Register(this);
}

void HandleGame::onDestroy() {
    engine::InstanceSlot<match::MatchBoard>::Unregister(this);
}

void HandleGame::update() {
    boardActive();
}

// Not a plain query: it first brings the root's flag in line with the hook, then answers for the
// whole tree, so a hidden ancestor counts as hidden too. Placement calls it as well as update, so
// a view is judged by the hook's present answer and not by that of the last frame.
bool HandleGame::boardActive() {
    if (hooks_.boardShown)
        root_->setActive(hooks_.boardShown());
    return root_->activeInTree();
}

// The empty state is static because a reference is returned, which must stay valid after the call.
const match::GameState& HandleGame::game() const {
    static const match::GameState kNone;
    const match::MatchTable* table = match::CurrentMatch();
    return table != nullptr ? table->State() : kNone;
}

// Compares the text exactly, so "01", "6" and an empty seat number all find no box.
ui::Widget* HandleGame::UserBox(const std::string& index) const {
    for (int n = 1; n <= 5; ++n) {
        if (index == std::to_string(n))
            return boxes_[static_cast<std::size_t>(n - 1)];
    }
    return nullptr;
}

int HandleGame::shownPanel() const {
    for (std::size_t i = 0; i < actionsList_.size(); ++i) {
        if (actionsList_[i]->active())
            return static_cast<int>(i);
    }
    return -1;
}

// Values 1 to 14 map to panels 0 to 13. Any other value leaves the panel now shown as it is,
// whereas ShowActionList with a bad index hides them all.
void HandleGame::ManageActionController(match::TypeOfActionController t) {
    const int value = static_cast<int>(t);
    if (value >= 1 && value <= 14)
        ShowActionList(value - 1);
}

void HandleGame::ShowActionList(int index) {
    // Clearing first keeps at most one panel shown; it also means that an index such as -1 or 14
    // simply leaves none.
    CleanActionList();
    if (index >= 0 && static_cast<std::size_t>(index) < actionsList_.size())
        actionsList_[static_cast<std::size_t>(index)]->setActive(true);
}

void HandleGame::CleanActionList() {
    for (ui::Widget* panel : actionsList_)
        panel->setActive(false);
}

// ---- placing views ------------------------------------------------------------------

void HandleGame::ResetUsersBox(const std::string& index) {
    if (ui::Widget* box = UserBox(index)) {
        for (const auto& child : box->children())
            child->destroy();
    }
}

// Seat n reads element n - 1. With three records, "3" gives the last one and "4" gives an empty
// string.
std::string HandleGame::recordOf(const std::string& index) const {
    for (int n = 1; n <= 5; ++n) {
        if (index == std::to_string(n) && static_cast<std::size_t>(n) <= splitArrayUsers.size())
            return splitArrayUsers[static_cast<std::size_t>(n - 1)];
    }
    return {};
}

namespace {

/// Places a new view of type T in `box`, stretched over it, and fills it.
template <class T, class Fill>
void place(ui::Widget& box, T* view, Fill fill) {
    // Owned from the first line, so the view is freed if filling it throws. It joins the box only
    // after fill has run, so a view's init can't count on having a parent.
    std::unique_ptr<ui::Widget> owned(view);
    view->setFillParent(true);
    fill(*view);
    box.adopt(std::move(owned));
}

}  // namespace

ui::Widget* HandleGame::boxForView(const std::string& index, bool emptyFirst) {
    ui::Widget* box = UserBox(index);
    // Tested before the emptying below, so a refused placement leaves the box's content alone.
    if (box == nullptr || !boardActive())
        return nullptr;
    if (emptyFirst)
        ResetUsersBox(index);
    return box;
}

// Passes false, as do the double and waiting variants: the view is added to whatever the box
// holds. The box must have been emptied beforehand, or two views lie on top of each other.
void HandleGame::addNewUserGamer(const std::string& index, TypeOfUserGamer t, int forceActive) {
    if (ui::Widget* box = boxForView(index, false))
        place(*box, new HandleGame_prefabGamer(),
              [&](auto& v) { v.init(context(), recordOf(index), index, t, forceActive); });
}

void HandleGame::addNewUserGamerDuble(const std::string& index, TypeOfUserGamer t) {
    if (ui::Widget* box = boxForView(index, false))
        place(*box, new HandleGame_prefabGamerDuble(),
              [&](auto& v) { v.init(context(), recordOf(index), index, t); });
}

void HandleGame::addNewUserWait(const std::string& index) {
    if (ui::Widget* box = boxForView(index, false))
        place(*box, new HandleGame_prefabWait(),
              [&](auto& v) { v.init(context(), recordOf(index), index); });
}

// Passes true, as do the delete variants below: the view replaces what the seat showed, so no
// build is needed first.
void HandleGame::addNewUserChangeCart(const std::string& index) {
    if (ui::Widget* box = boxForView(index, true))
        place(*box, new HandleGame_prefabChangeCart(),
              [&](auto& v) { v.init(context(), recordOf(index), index); });
}

// A cartCount of 2 builds the view with 1, and every other count builds it with 2; the double loss
// below uses 3.
void HandleGame::addNewUserDelete(const std::string& index, int cartCount) {
    if (ui::Widget* box = boxForView(index, true))
        place(*box, new HandleGame_prefabDelete(cartCount == 2 ? 1 : 2),
              [&](auto& v) { v.init(context(), recordOf(index), index); });
}

void HandleGame::addNewUserDeleteDuble(const std::string& index) {
    if (ui::Widget* box = boxForView(index, true))
        place(*box, new HandleGame_prefabDelete(3),
              [&](auto& v) { v.init(context(), recordOf(index), index); });
}

}  // namespace match_board
