/*
 * Runs the chat button, its box and the lockout after a send. A click on a sticker or line goes to
 * `send`, which passes the message to the hook, closes the box and starts the lockout. While a
 * match is bound, its table decides whether the box shows and how far the filler is, and `update`
 * copies that to the widgets each frame. Without one, `update` advances the fill and the
 * one-second ticks kept here.
 */
#include "client/match_board/chat_box.h"

#include <vector>

#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"
#include "client/match/match_hooks.h"
#include "engine/clock.h"
#include "protocol/message_codes.h"
#include "ui/image.h"
#include "ui/text.h"

namespace match_board {

namespace style = lobby::style;

namespace {

constexpr float kFillPerSecond = 0.2f;  // full after five seconds
constexpr int kLockTicks = 4;           // ticks counted before the next one unlocks
constexpr ui::Rect kButtonRect{20, 548, 76, 76};
constexpr ui::Vec2 kBoxSize{880, 460};
constexpr float kStickerSide = 72;
constexpr float kStickerGap = 8;
constexpr int kStickerColumns = 3;

}  // namespace

// Room "5", user "9", index 3 and kind 0 give "5,9,3 ,0". The index counts from 1 for stickers but
// from 0 for lines.
std::string ChatText(const std::string& roomId, const std::string& userId, int index, int kind) {
    return roomId + "," + userId + "," + std::to_string(index) + " ," + std::to_string(kind);
}

ItemSticker::ItemSticker(std::string name, int indexItem, std::string picture)
    : ui::Button(std::move(name), std::move(picture)), indexItem_(indexItem) {
    ani_ = &add<ui::Animator>("Ani");
    ani_->setFillParent(true);
}

// The click handlers hold `this` and the members point at widgets owned by `parent`, so this
// object must stay at its address and alive while they can be clicked.
ChatBox::ChatBox(ui::Widget& parent, client::ClientState& state, Hooks hooks)
    : state_(state), hooks_(std::move(hooks)) {
    auto& button = parent.add<ui::Button>("ChatButton", "ui/sticker");
    button.setRect(kButtonRect.x, kButtonRect.y, kButtonRect.w, kButtonRect.h);
    button.setOnClick([this] { OpenCommunicate(); });
    chatButton_ = &button;
    auto& filler = button.add<ui::Image>("communicateImageFiller");
    filler.setTint({20, 24, 36, 170});
    // Width 0 is the unlocked look; the lockout widens the filler up to the button's 76, so a fill
    // of 0.5 gives 38.
    filler.setRect(0, 0, 0, kButtonRect.h);
    filler_ = &filler;
    buildBox(parent);
}

void ChatBox::buildBox(ui::Widget& parent) {
    auto& box = lobby::AddCentredPanel(parent, "communicate", kBoxSize);
    box.setBlocksPointer(true);
    box.setActive(false);
    communicate_ = &box;
    lobby::AddLabel(box, "Title", "گفتگو", {300, 14, 280, 40}, style::kTitleSize, style::kGold);
    auto& close = lobby::AddButton(box, "Close", "بستن", {20, 14, 120, 40});
    close.setOnClick([this] { CloseCommunicate(); });

    auto& stickers = box.add<ui::Widget>("BoxStickerList");
    stickers.setRect(600, 64, 260, 370);
    BoxStickerList_ = &stickers;

    auto& lines = box.add<ui::ScrollList>("TextList");
    lines.setRect(310, 64, 280, 370);
    lines.setSpacing(6);
    // The lines are built once, here, so both text lists must be in the state before the box is
    // constructed. The stickers are rebuilt at each opening instead.
    buildLines(lines, false);

    auto& vipLines = box.add<ui::ScrollList>("VipTextList");
    vipLines.setRect(20, 64, 280, 370);
    vipLines.setSpacing(6);
    buildLines(vipLines, true);

    // Over the VIP lines for a player without VIP: they cannot be touched.
    auto& hint = box.add<ui::Image>("vipAccessTextBox");
    hint.setRect(20, 64, 280, 370);
    hint.setTint({10, 12, 20, 220});
    hint.setBlocksPointer(true);
    lobby::AddLabel(hint, "Hint", "ویژه کاربران وی آی پی", {10, 160, 260, 60}, style::kBodySize,
                    style::kGold);
    // Just the value 1 counts as VIP. The VIP lines exist for every player; this cover is what
    // keeps the others from touching them.
    hint.setActive(state_.vip != 1);
    vipAccessTextBox_ = &hint;
}

void ChatBox::buildLines(ui::ScrollList& list, bool vip) {
    list.setRowTemplate([] {
        auto row = std::make_unique<ui::Button>("Line", "ui/row");
        row->setSize({268, 48});
        return row;
    });
    const std::vector<std::string>& texts = vip ? state_.textVip : state_.text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto& row = list.addRow<ui::Button>();
        row.setName("Line" + std::to_string(i));
        lobby::AddLabel(row, "textItem", texts[i], {8, 0, 252, 48}, style::kSmallSize,
                        style::kCream);
        // Index and kind are captured by value, since the handler runs long after this loop has
        // ended.
        const int index = static_cast<int>(i);
        const int kind = vip ? chat_kind::kVipLine : chat_kind::kLine;
        row.setOnClick([this, index, kind] { send(index, kind); });
    }
}

void ChatBox::rebuildStickers() {
    for (const auto& child : BoxStickerList_->children())
        child->destroy();
    int placed = 0;
    // `p` counts the whole catalogue and `placed` just the bought stickers, so gaps in ownership
    // leave no holes in the grid while the number sent stays the catalogue position. With 1, 3, 4
    // and 6 bought, number 6 is the fourth placed: column 0, row 1, at x 260 - 80 = 180 and y 80.
    // The picture key uses the sticker's own id, not its position.
    for (std::size_t p = 1; p <= state_.sticker.size(); ++p) {
        const client::Sticker& entry = state_.sticker[p - 1];
        if (!entry.isBuy)
            continue;
        const int number = static_cast<int>(p);
        auto& item = BoxStickerList_->add<ItemSticker>("Sticker" + std::to_string(number), number,
                                                       "ui/sticker_" + std::to_string(entry.id));
        const int column = placed % kStickerColumns;
        const int row = placed / kStickerColumns;
        item.setRect(260 - static_cast<float>(column + 1) * (kStickerSide + kStickerGap),
                     static_cast<float>(row) * (kStickerSide + kStickerGap), kStickerSide,
                     kStickerSide);
        // Triggers "s1" to "s12" are set by position; a sticker further on gets none.
        if (number >= 1 && number <= 12)
            item.Ani().setTrigger("s" + std::to_string(number));
        item.setOnClick([this, number] { send(number, chat_kind::kSticker); });
        ++placed;
    }
}

void ChatBox::OpenCommunicate() {
    // In a match the controller keeps the box's state and the lockout; the box follows.
    if (match::MatchTable* table = match::CurrentMatch()) {
        // The table may refuse to open, so its answer is read back before anything is shown.
        table->OpenCommunicate();
        if (!table->CommunicateShown())
            return;
    } else if (communicateOnScreen_ || (hooks_.tourRuns && hooks_.tourRuns())) {
        // `communicateOnScreen_` means that the lockout runs, not that the box is visible. A
        // missing tour hook counts as no tour.
        return;
    }
    showBox();
}

void ChatBox::showBox() {
    communicate_->setActive(true);
    vipAccessTextBox_->setActive(state_.vip != 1);
    rebuildStickers();
}

void ChatBox::CloseCommunicate() {
    if (match::MatchTable* table = match::CurrentMatch())
        table->CloseCommunicate();
    communicate_->setActive(false);
    for (const auto& child : BoxStickerList_->children()) {
        if (auto* item = dynamic_cast<ItemSticker*>(child.get()))
            item->Ani().setTrigger("stop");
    }
}

// Closing comes before the lockout starts, and the table hears the two calls in that order.
// Closing stops the stickers but does not destroy them, so the sticker whose click is running here
// stays in place. The lockout starts even when no send hook is set.
void ChatBox::send(int index, int kind) {
    if (hooks_.send) {
        hooks_.send(protocol::MakeMessage(protocol::NetMsg_Main::ConnectionLog,
                                          ChatText(state_.roomId, state_.id, index, kind)));
    }
    CloseCommunicate();
    if (match::MatchTable* table = match::CurrentMatch())
        table->ChatSent();
    else
        communicateOnScreen_ = true;
}

bool ChatBox::communicateOnScreen() const {
    const match::MatchTable* table = match::CurrentMatch();
    return table != nullptr ? table->communicateOnScreen() : communicateOnScreen_;
}

float ChatBox::communicateFill() const {
    const match::MatchTable* table = match::CurrentMatch();
    return table != nullptr ? table->communicateFill() : fill_;
}

void ChatBox::update() {
    if (match::MatchTable* table = match::CurrentMatch()) {
        // The controller may close the box (the end of the match) or open it.
        const bool shown = table->CommunicateShown();
        // `showBox` runs just when the box changes from hidden to shown; calling it each frame
        // would rebuild the stickers each time. Hiding sets the widget directly, since the table
        // already knows.
        if (shown && !communicate_->active())
            showBox();
        else if (!shown && communicate_->active())
            communicate_->setActive(false);
        filler_->setSize({kButtonRect.w * table->communicateFill(), kButtonRect.h});
        // With a match bound, the fill and ticks kept here stand still.
        return;
    }
    if (communicateOnScreen_) {
        fill_ =
            std::min(1.0f, fill_ + kFillPerSecond * static_cast<float>(frameClock().deltaTime()));
        showFill();
    }
    // One tick each time the clock reaches the next time, at most once a frame.
    if (frameClock().now() >= nextTime_) {
        // Stepping from the planned time, not from `now()`, keeps a late frame from shifting the
        // later ticks.
        nextTime_ += kInterval;
        secondTick();
    }
}

void ChatBox::secondTick() {
    // After a send the first five ticks raise the count from 0 to 5; the sixth finds 5 > 4,
    // unlocks and clears count and fill for the next send. The fill is full after five seconds and
    // waits there for that tick.
    if (communicateOnScreen_ && communicateTime_ > kLockTicks) {
        communicateOnScreen_ = false;
        communicateTime_ = 0;
        fill_ = 0;
        showFill();
    } else if (communicateOnScreen_) {
        ++communicateTime_;
    }
}

void ChatBox::showFill() {
    filler_->setSize({kButtonRect.w * fill_, kButtonRect.h});
}

}  // namespace match_board
