/*
 * Turns the tour's recorded state into what the player sees on the match canvas. On an update it
 * reads the registered `Tutorial` and `TutorialInGame`, joins the widgets of the lifted objects
 * into one rectangle, lays four strips around it and places the three pointers. The state is only
 * read here, so a tour step shows up at the next update after it ran. The rectangle is kept in
 * `hole_`, which stays empty outside the practice match.
 */
#include "client/match_board/tour_spotlight.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/lobby/screen_parts.h"
#include "client/match_board/tutorial.h"

namespace match_board {

namespace {

constexpr ui::Color kDark{0, 0, 0, 170};
constexpr ui::Vec2 kPointerSize{60, 52};

/// The widgets that stand for each object the tour lifts.
struct TourObject {
    const char* object;
    std::vector<const char*> widgets;
};
const std::vector<TourObject>& tourObjects() {
    static const std::vector<TourObject> objects = {
        {"userMe", {"Seat_me"}},
        {"userY", {"Seat_y"}},
        {"user2", {"User1Box", "User2Box", "User3Box", "User4Box", "User5Box"}},
        {"userMeAction", {"actionsList"}},
        {"BozorgzadeBox", {"Btn2"}},
        {"chat", {"ChatButton"}},
        {"hidden", {"MyButton"}},
        {"rahanam", {"Guid"}},
        {"cartList", {"cartList"}},
    };
    return objects;
}

// The smallest rectangle that covers both: {10, 10, 20, 20} and {50, 0, 10, 10} give {10, 0, 50,
// 30}.
ui::Rect joined(const ui::Rect& a, const ui::Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

}  // namespace

// The strips and pointers are kept as plain pointers to children of `root`, so those widgets must
// stay alive as long as this component updates.
TourSpotlight::TourSpotlight(ui::Widget& root) : root_(root) {
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        auto& strip = root.add<ui::Image>("panelMainDarker" + std::to_string(i));
        strip.setTint(kDark);
        strip.setBlocksPointer(true);
        strip.setActive(false);
        strips_[i] = &strip;
    }
    arrowMe_ = &lobby::AddTourPointer(root, "arrowMe", {}, 0);
    arrowUsers_ = &lobby::AddTourPointer(root, "arrowUsers", {}, 0);
    bozorgzadeFinger_ = &lobby::AddTourPointer(root, "BozorgzadeFinger", {}, 0);
}

std::optional<ui::Rect> TourSpotlight::liftedRect() const {
    const TutorialInGame* part = engine::InstanceSlot<TutorialInGame>::Instance();
    if (part == nullptr || !part->panelMainDarker)
        return std::nullopt;
    std::optional<ui::Rect> lifted;
    for (const TourObject& object : tourObjects()) {
        // The slash keeps names apart that begin alike: "userMe/" does not match the key
        // "userMeAction/1", which "userMe" alone would.
        const std::string prefix = std::string(object.object) + "/";
        const bool up = std::any_of(part->layers.begin(), part->layers.end(), [&](const auto& e) {
            return e.first.rfind(prefix, 0) == 0 && e.second.layer == "Tutorial";
        });
        if (!up)
            continue;
        for (const char* name : object.widgets) {
            const ui::Widget* widget = root_.findDeep(name);
            if (widget == nullptr || !widget->shownInTree())
                continue;
            // A row that holds more than it is wide shows past its own rectangle.
            ui::Rect rect = widget->screenRect();
            // Only direct children widen the rectangle; anything deeper counts just as far as it
            // lies inside them.
            for (const auto& child : widget->children()) {
                if (child->shownInTree())
                    rect = joined(rect, child->screenRect());
            }
            // The first widget found starts the rectangle. Joining onto a zero rectangle instead
            // would stretch it to the screen's top left corner.
            lifted = lifted ? joined(*lifted, rect) : rect;
        }
    }
    return lifted;
}

void TourSpotlight::point(ui::Image& pointer, bool shown, const char* target) {
    const ui::Widget* widget = shown ? root_.findDeep(target) : nullptr;
    shown = widget != nullptr && widget->shownInTree();
    pointer.setVisible(shown);
    if (!shown)
        return;
    // Above its target pointing down; below it, pointing up, where no room is above.
    const ui::Rect at = widget->screenRect();
    // There is room from y = 56 on: the 52 high pointer then starts at 56 - 52 - 2 = 2. A target
    // at y = 55 gets its pointer below.
    const bool above = at.y >= kPointerSize.y + 4;
    const float x = at.x + at.w / 2 - kPointerSize.x / 2;
    const float y = above ? at.y - kPointerSize.y - 2 : at.y + at.h + 2;
    pointer.setRect(x, y, kPointerSize.x, kPointerSize.y);
    pointer.setRotation(above ? 0 : 180);
}

void TourSpotlight::update() {
    const Tutorial* tour = engine::InstanceSlot<Tutorial>::Instance();
    const TutorialInGame* part = engine::InstanceSlot<TutorialInGame>::Instance();
    // True only with `part` set, so the `practice && part->...` tests below never read a null
    // pointer.
    const bool practice = tour != nullptr && tour->practice() && part != nullptr;
    hole_ = practice ? liftedRect() : std::nullopt;
    const ui::Vec2 screen{root_.screenRect().w, root_.screenRect().h};
    if (hole_) {
        const ui::Rect& h = *hole_;
        // On a 1000 x 600 screen the hole {200, 100, 300, 50} gives {0, 0, 1000, 100}, {0, 150,
        // 1000, 450}, {0, 100, 200, 50} and {500, 100, 500, 50}. The side strips are only as high
        // as the hole, so no two strips overlap and darken twice.
        const ui::Rect strips[4] = {{0, 0, screen.x, h.y},
                                    {0, h.y + h.h, screen.x, screen.y - h.y - h.h},
                                    {0, h.y, h.x, h.h},
                                    {h.x + h.w, h.y, screen.x - h.x - h.w, h.h}};
        // A hole that reaches past the screen's edge would give a negative size, which is cut to
        // 0.
        for (std::size_t i = 0; i < strips_.size(); ++i)
            strips_[i]->setRect(strips[i].x, strips[i].y, std::max(strips[i].w, 0.f),
                                std::max(strips[i].h, 0.f));
    }
    for (ui::Image* strip : strips_)
        strip->setActive(hole_.has_value());
    point(*arrowMe_, practice && part->arrowMe, "Seat_me");
    point(*arrowUsers_, practice && part->arrowUsers, "User3Box");
    point(*bozorgzadeFinger_, practice && part->BozorgzadeFinger, "Btn2");
}

}  // namespace match_board
