// Chat lines and stickers over their sender's seat box while the board shows.
#include "client/match_board/decision_board.h"
#include "client/match_board/view_parts.h"
#include "engine/routine.h"
#include "ui/animator.h"
#include "ui/text.h"

namespace match_board {

namespace {

constexpr double kBubbleSeconds = 3.5;

/// Whether `widget` still lives under `under`: a later build may have replaced the
/// view that held the bubble while it showed.
bool stillUnder(const ui::Widget& under, const ui::Widget* widget) {
    // Compares addresses only and does not read through `widget`, so it may be asked about a
    // holder that has already been destroyed.
    for (const auto& child : under.children()) {
        if (child.get() == widget || stillUnder(*child, widget))
            return true;
    }
    return false;
}

}  // namespace

void HandleGame::HaveNewConnectionLogItem(const client::ConnectionLog& con) {
    startRoutine(bubble(con));
}

// Takes the log entry by value: the routine outlives the call that started it, and a reference
// could dangle across the wait.
engine::Routine HandleGame::bubble(client::ConnectionLog con) {
    boardActive();
    if (!root_->active())
        co_return;
    ui::Widget* box = UserBox(seatOf(con.userID));
    if (box == nullptr)
        co_return;
    if (con.typeID == 0) {
        ui::Widget* holder = box->findDeep("StickerHolderMain");
        if (holder == nullptr)
            co_return;
        holder->setActive(true);
        holder->setAlpha(1);
        auto* anim = holder->findDeep<ui::Animator>("Sticker");
        if (anim == nullptr)
            co_return;
        // Sticker indexes count from 1, so index 3 fires "s3" and takes the picture of
        // stickers[2]. Outside 1 to 12 the holder still shows, but without a new trigger or
        // picture.
        if (con.indexID >= 1 && con.indexID <= 12) {
            anim->setTrigger("s" + std::to_string(con.indexID));
            // The animation's picture: the sticker at that catalogue position.
            const auto& stickers = state_.sticker;
            if (auto* picture = holder->findDeep<ui::Image>("StickerPicture");
                picture != nullptr && static_cast<std::size_t>(con.indexID) <= stickers.size())
                picture->setPictureKey(
                    "ui/sticker_" +
                    std::to_string(stickers[static_cast<std::size_t>(con.indexID - 1)].id));
        }
        co_await engine::WaitSeconds{kBubbleSeconds};
        // A rebuild during the wait may have removed the holder, so it is looked up under the seat
        // box before being touched. The box itself must outlive the wait.
        if (!stillUnder(*box, holder))
            co_return;
        holder->setAlpha(0);
        holder->setActive(false);
    } else if (con.typeID == 1 || con.typeID == 2) {
        ui::Widget* holder = box->findDeep("MessageHolderMain");
        if (holder == nullptr)
            co_return;
        holder->setActive(true);
        const auto& lines = con.typeID == 1 ? state_.text : state_.textVip;
        // Line indexes count from 0, unlike the stickers. An index outside the list leaves the
        // text empty, and the bubble still opens.
        std::string line;
        if (con.indexID >= 0 && static_cast<std::size_t>(con.indexID) < lines.size())
            line = lines[static_cast<std::size_t>(con.indexID)];
        if (auto* text = holder->findDeep<ui::Text>("userMessageConnection"))
            SetFittedText(*text, line, 14);
        co_await engine::WaitSeconds{kBubbleSeconds};
        if (stillUnder(*box, holder))
            holder->setActive(false);
    }
}

}  // namespace match_board
