/*
 * Builds the wheel scene's widgets under the given root and hands back plain pointers to them,
 * through which the caller later changes texts and positions. The labels are children of the disc,
 * so their places are counted from its top left corner. `PlaceWheelLabel` turns an angle into such
 * a place; the builder calls it once for each new label, and it can be called again whenever the
 * wheel has moved.
 */
#include "client/lobby/wheel_screen.h"

#include <cmath>
#include <numbers>

#include "client/lobby/lobby_scene_frame.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

namespace {

// The wheel fills the content band on the left; the pointer sits on the rim's top
// band, above the disc, so the labels never pass under it.
constexpr float kRimSize = 470;
constexpr float kRimBand = 35;
// The band is taken off on both sides: 470 - 2 * 35 = 400.
constexpr float kDiscSize = kRimSize - 2 * kRimBand;
constexpr float kLabelRadius = 150;
constexpr ui::Vec2 kLabelSize{96, 60};

}  // namespace

WheelWidgets BuildWheelScreen(ui::Widget& root, std::size_t slotCount) {
    WheelWidgets w;
    w.back = AddSceneFrame(root, "گردونه شانس").back;

    const float top = scene_frame::kContentTop + 4;
    auto& rim = root.add<ui::Image>("wheelRim", "ui/wheel_rim");
    rim.setRect(200, top, kRimSize, kRimSize);
    w.rim = &rim;
    auto& surface = rim.add<ui::Image>("surface", "ui/wheel");
    surface.setRect(kRimBand, kRimBand, kDiscSize, kDiscSize);
    w.surface = &surface;
    for (std::size_t i = 0; i < slotCount; ++i) {
        auto& label = AddLabel(surface, "slot" + std::to_string(i), "",
                               {0, 0, kLabelSize.x, kLabelSize.y}, style::kSmallSize, style::kInk);
        w.labels.push_back(&label);
        // The label must already be in `w.labels`, because the placing looks it up by index. At 0
        // degrees they all lie on one another at the top until the caller spreads them.
        PlaceWheelLabel(w, i, 0);
    }
    auto& pointer = rim.add<ui::Image>("pointer", "ui/wheel_pointer");
    // Centred on the rim at x = 215, and 34 high so that it ends one unit above the disc.
    pointer.setRect((kRimSize - 40) / 2, 0, 40, kRimBand - 1);
    w.pointer = &pointer;

    auto& box = root.add<ui::Image>("spinBoxFree", "ui/panel");
    box.setRect(730, top + 40, 500, 390);
    w.spinBoxFree = &box;
    AddLabel(box, "freeTitle", "چرخش رایگان", {40, 30, 420, 52}, style::kTitleSize, style::kGold);
    AddLabel(box, "freeHint", "هر شش ساعت، با دیدن یک تبلیغ کوتاه", {40, 96, 420, 44},
             style::kSmallSize + 2, style::kMuted);
    w.spinBtnFreeNew = &AddButton(box, "spinBtnFreeNew", "", {90, 170, 320, 80});
    w.remindingFreeSpinNew = w.spinBtnFreeNew->find<ui::Text>("Caption");
    w.giftResult =
        &AddLabel(box, "giftResult", "", {40, 280, 420, 60}, style::kBodySize, style::kCream);
    return w;
}

// `index` must be below the number of labels. Since y grows downwards, the cosine is subtracted,
// which makes 0 degrees the top and positive angles clockwise. At 90 degrees the centre is (350,
// 200), so the rectangle starts at (302, 170).
void PlaceWheelLabel(const WheelWidgets& w, std::size_t index, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const float centre = kDiscSize / 2;
    const float x = centre + kLabelRadius * static_cast<float>(std::sin(radians));
    const float y = centre - kLabelRadius * static_cast<float>(std::cos(radians));
    w.labels[index]->setRect(x - kLabelSize.x / 2, y - kLabelSize.y / 2, kLabelSize.x,
                             kLabelSize.y);
}

}  // namespace lobby
