/*
 * Flattens the shown widget trees into one list of rectangles in drawing order and reads the
 * faults off that list. LayoutFaults finds the last entry that fills the screen, tests its opacity
 * and compares the pairs above it, while UnfittedTextsHolding looks through the same kind of list
 * for texts alone. Position in the list stands for depth, so the canvases must be passed bottom to
 * top.
 */
#include "tests/client/lobby/layout_check.h"

#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace lobby_testing {

namespace {

struct Drawn {
    const ui::Widget* widget;
    ui::Rect rect;
};

// The loop stops before the widget that has no parent, so the root's name is left out and a field
// in a panel reads "panel/field".
std::string pathOf(const ui::Widget* widget) {
    std::string path = widget->name();
    for (const ui::Widget* up = widget->parent(); up != nullptr && up->parent() != nullptr;
         up = up->parent())
        path = up->name() + "/" + path;
    return path;
}

bool draws(const ui::Widget& widget) {
    if (const auto* text = dynamic_cast<const ui::Text*>(&widget))
        return !text->text().empty();
    return dynamic_cast<const ui::Image*>(&widget) != nullptr ||
           dynamic_cast<const ui::InputField*>(&widget) != nullptr ||
           dynamic_cast<const ui::Slider*>(&widget) != nullptr;
}

void collect(const ui::Widget& widget, std::vector<Drawn>& out) {
    // Returning here skips the whole subtree, so nothing below a hidden or nearly transparent
    // widget is collected.
    if (!widget.shownInTree() || widget.effectiveAlpha() <= 0.01f)
        return;
    // A plain container adds no entry of its own, yet its children are still walked.
    if (draws(widget))
        out.push_back({&widget, widget.screenRect()});
    for (const auto& child : widget.children())
        collect(*child, out);
}

bool fillsScreen(const ui::Rect& rect, ui::Vec2 screen) {
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= screen.x && rect.y + rect.h >= screen.y;
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
    // The comparisons are strict, so neighbours that only touch pass: with widths of 100, one at x
    // 0 and one at x 100 do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool isAncestor(const ui::Widget* up, const ui::Widget* down) {
    for (const ui::Widget* w = down->parent(); w != nullptr; w = w->parent()) {
        if (w == up)
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> LayoutFaults(const std::vector<ui::UiCanvas*>& bottomToTop) {
    std::vector<Drawn> drawn;
    ui::Vec2 screen{0, 0};
    for (const ui::UiCanvas* canvas : bottomToTop) {
        // The size of the last canvas stands for the screen throughout, which expects all canvases
        // to share one size.
        screen = canvas->root().size();
        collect(canvas->root(), drawn);
    }
    std::vector<std::string> faults;
    // If nothing fills the screen, this stays at the first entry, which is then held to the
    // opacity rule and left out of the pairs.
    std::size_t floor = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (fillsScreen(drawn[i].rect, screen))
            floor = i;
    }
    if (!drawn.empty()) {
        const ui::Widget* cover = drawn[floor].widget;
        const auto* image = dynamic_cast<const ui::Image*>(cover);
        // A picture also needs a tint with alpha 255; other widgets are judged by their effective
        // alpha alone.
        const bool opaque =
            cover->effectiveAlpha() >= 0.999f && (image == nullptr || image->tint().a == 255);
        if (!opaque)
            faults.push_back(pathOf(cover) + " does not hide what it covers");
    }
    for (std::size_t i = floor + 1; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& low = drawn[i];
            const Drawn& high = drawn[j];
            if (!overlap(low.rect, high.rect) || isAncestor(low.widget, high.widget) ||
                isAncestor(high.widget, low.widget))
                continue;
            faults.push_back(pathOf(high.widget) + " over " + pathOf(low.widget));
        }
    }
    return faults;
}

std::vector<std::string> UnfittedTextsHolding(const std::vector<ui::UiCanvas*>& bottomToTop,
                                              std::string_view needle) {
    std::vector<Drawn> drawn;
    for (const ui::UiCanvas* canvas : bottomToTop)
        collect(canvas->root(), drawn);
    std::vector<std::string> faults;
    for (const Drawn& d : drawn) {
        const auto* text = dynamic_cast<const ui::Text*>(d.widget);
        if (text != nullptr && text->text().find(needle) != std::string::npos &&
            text->overflow() != ui::TextOverflow::FitWidth)
            faults.push_back(pathOf(d.widget) + " does not fit its width");
    }
    return faults;
}

}  // namespace lobby_testing
