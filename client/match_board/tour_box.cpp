#include "client/match_board/tour_box.h"

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "client/match_board/tutorial.h"
#include "client/match_board/view_parts.h"

namespace match_board {

namespace {

constexpr ui::Rect kBox{200, 448, 880, 180};  // above the toasts' band

}  // namespace

TourBox::TourBox(ui::Widget& parent, Place place) : place_(place) {
    backdrop_ = &parent.add<ui::Image>("TourBackdrop");
    backdrop_->setFillParent(true);
    backdrop_->setTint({0, 0, 0, 150});
    backdrop_->setBlocksPointer(true);
    backdrop_->setActive(false);
    box_ = &parent.add<ui::Image>("TutorialBox", "ui/panel");
    box_->setRect(kBox.x, kBox.y, kBox.w, kBox.h);
    box_->setBlocksPointer(true);
    box_->setActive(false);
    tip_ = &AddViewText(*box_, "MessageMiniTxt", {24, 16, kBox.w - 48, 100}, 22);
    next_ = &lobby::AddButton(*box_, "nextObject", "بعدی", {24, 120, 180, 50});
    next_->setOnClick([] {
        if (Tutorial* tour = engine::InstanceSlot<Tutorial>::Instance())
            tour->ClickHandler();
    });
}

void TourBox::update() {
    const Tutorial* tour = engine::InstanceSlot<Tutorial>::Instance();
    const bool on = tour != nullptr && tour->guideActive && tour->view.tipBox &&
                    (place_ == Place::lobby || tour->practice());
    box_->setActive(on);
    backdrop_->setActive(on && tour->view.backdrop);
    if (!on)
        return;
    if (tip_->text() != tour->view.tip)
        SetFittedText(*tip_, tour->view.tip, 22);
    next_->setActive(tour->view.next);
    if (auto* caption = next_->find<ui::Text>("Caption"))
        caption->setText(tour->view.nextLabel);
}

}  // namespace match_board
