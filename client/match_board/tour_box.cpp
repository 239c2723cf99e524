#include "client/match_board/tour_box.h"

#include <algorithm>
#include <string_view>

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "client/match_board/tutorial.h"
#include "client/match_board/view_parts.h"
#include "ui/utf8.h"

namespace match_board {

namespace {

constexpr int kTipSize = 22;
constexpr int kSmallestTip = 14;
// A letter's mean width and a line's height, in font sizes, for the Persian tips.
constexpr float kLetterWidth = 0.47f;
constexpr float kLineHeight = 1.4f;
constexpr float kMargin = 24;
constexpr ui::Vec2 kNextSize{180, 50};

// On a lobby screen the box sits between the button columns, under the room cards and
// above the toasts' band; on the match screen at the top, clear of the own seat, the
// turn menu and the revealed strip, and at the foot when the top would cover what the
// spotlight lifts (the board's players).
constexpr ui::Rect kLobbyBox{340, 470, 600, 160};
constexpr ui::Rect kMatchTop{200, 4, 780, 176};
constexpr ui::Rect kMatchFoot{200, 448, 880, 180};

bool overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

std::string WrapTip(const std::string& tip, std::size_t lineLength) {
    // Greedy: a line that grows past its length breaks at its last space; every other
    // letter and space stays as the tip has it.
    std::string wrapped = tip;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        if (wrapped[i] == '\n') {
            lineStart = i + 1;
            lastSpace = std::string::npos;
            continue;
        }
        if (wrapped[i] == ' ') {
            lastSpace = i;
            continue;
        }
        if ((static_cast<unsigned char>(wrapped[i]) & 0xC0) == 0x80)
            continue;  // inside a letter
        const std::string_view upToHere =
            std::string_view(wrapped).substr(lineStart, i - lineStart);
        if (ui::utf8Length(upToHere) + 1 > lineLength && lastSpace != std::string::npos) {
            wrapped[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return wrapped;
}

TourBox::TourBox(ui::Widget& parent, const TourSpotlight& spotlight) : TourBox(parent) {
    spotlight_ = &spotlight;
    placeBox(kMatchTop);
}

TourBox::TourBox(ui::Widget& parent) {
    backdrop_ = &parent.add<ui::Image>("TourBackdrop");
    backdrop_->setFillParent(true);
    backdrop_->setTint({0, 0, 0, 150});
    backdrop_->setBlocksPointer(true);
    backdrop_->setActive(false);
    box_ = &parent.add<ui::Image>("TutorialBox", "ui/panel");
    box_->setBlocksPointer(true);
    box_->setActive(false);
    tip_ = &AddViewText(*box_, "MessageMiniTxt", {}, kTipSize);
    next_ = &lobby::AddButton(*box_, "nextObject", "بعدی", {});
    next_->setOnClick([] {
        if (Tutorial* tour = engine::InstanceSlot<Tutorial>::Instance())
            tour->ClickHandler();
    });
    placeBox(kLobbyBox);
}

void TourBox::placeBox(ui::Rect rect) {
    if (box_->size().x == rect.w && box_->position().y == rect.y)
        return;
    box_->setRect(rect.x, rect.y, rect.w, rect.h);
    const float textHeight = rect.h - kNextSize.y - 22;
    tip_->setRect(kMargin, 10, rect.w - 2 * kMargin, textHeight);
    next_->setRect(kMargin, rect.h - kNextSize.y - 10, kNextSize.x, kNextSize.y);
    if (!shownTip_.empty())
        showTip();  // the lines break anew for the new width
}

void TourBox::showTip() {
    // The largest size at which the broken lines fit the frame's height, each line about
    // as many letters as it holds at that size; a line still too wide is drawn smaller
    // by the renderer.
    std::string lines;
    int size = kTipSize;
    for (; size > kSmallestTip; size -= 2) {
        const auto perLine =
            static_cast<std::size_t>(tip_->size().x / (static_cast<float>(size) * kLetterWidth));
        lines = WrapTip(shownTip_, perLine);
        const auto count = static_cast<float>(std::count(lines.begin(), lines.end(), '\n') + 1);
        if (count * static_cast<float>(size) * kLineHeight <= tip_->size().y)
            break;
    }
    SetFittedText(*tip_, lines, size);
}

void TourBox::update() {
    const Tutorial* tour = engine::InstanceSlot<Tutorial>::Instance();
    const bool on = tour != nullptr && tour->guideActive && tour->view.tipBox &&
                    (spotlight_ == nullptr || tour->practice());
    box_->setActive(on);
    backdrop_->setActive(on && tour->view.backdrop);
    if (!on)
        return;
    if (spotlight_ != nullptr) {
        const auto hole = spotlight_->hole();
        placeBox(hole && overlap(*hole, kMatchTop) ? kMatchFoot : kMatchTop);
    }
    if (shownTip_ != tour->view.tip) {
        shownTip_ = tour->view.tip;
        showTip();
    }
    next_->setActive(tour->view.next);
    if (auto* caption = next_->find<ui::Text>("Caption"))
        caption->setText(tour->view.nextLabel);
}

}  // namespace match_board
