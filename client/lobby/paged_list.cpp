/*
 * Runs the loading mark as a countdown: ActiveLoadingData sets the time and shows it, and update
 * takes off `dt` while it is visible, then hides it.
 */
#include "client/lobby/paged_list.h"

#include "client/lobby/lobby_style.h"

namespace lobby {

LoadingData::LoadingData(std::string name) : ui::Text(std::move(name), "در حال دریافت ...") {
    setFontSize(style::kSmallSize);
    setColor(style::kGold);
    setAlignment(ui::TextAlign::Center);
    setVisible(false);
}

void LoadingData::ActiveLoadingData(double seconds) {
    // A second call replaces the time left; it does not add to it.
    left_ = seconds;
    setVisible(true);
}

void LoadingData::update(double dt) {
    if (!visible())
        return;
    left_ -= dt;
    if (left_ <= 0)
        setVisible(false);
}

}  // namespace lobby
