// The widgets of the lucky wheel ("1-Wheel"), built into a canvas under the user box.
//
// On the left the wheel: its rim ("wheelRim") with the pointer ("pointer") on the
// rim's top band, and the disc that turns ("surface") with one label per slot
// ("slot0", "slot1", ...). Only the disc's picture turns; the labels stay upright and
// are placed round it as it turns. On the right the free-spin panel ("spinBoxFree"):
// the free-spin button ("spinBtnFreeNew") whose caption is the countdown or the call
// to spin ("remindingFreeSpinNew"), and the line that names what the server credited
// ("giftResult").
#pragma once

#include <vector>

#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/widget.h"

namespace lobby {

struct WheelWidgets {
    ui::Button* back = nullptr;  // "GoMain"
    ui::Image* rim = nullptr;
    ui::Image* surface = nullptr;
    ui::Image* pointer = nullptr;
    std::vector<ui::Text*> labels;  // element i is slot i + 1
    ui::Widget* spinBoxFree = nullptr;
    ui::Button* spinBtnFreeNew = nullptr;
    ui::Text* remindingFreeSpinNew = nullptr;
    ui::Text* giftResult = nullptr;
};

/// Builds the scene under `root` with `slotCount` labels.
WheelWidgets BuildWheelScreen(ui::Widget& root, std::size_t slotCount);

/// Places the label of slot index `index` at `degrees` clockwise from the top of the disc.
void PlaceWheelLabel(const WheelWidgets& w, std::size_t index, double degrees);

}  // namespace lobby
