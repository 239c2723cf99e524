/*
 * Holds what the seat views of the decision board have in common: building the shared widgets and
 * filling them from a player's record. A view's constructor runs the SeatView constructor first,
 * adds its own parts and ends with addBubbles. Its init can then split the record with Fields and
 * pass the result to fillCommon and Back, which read it by position. Pointer and the avatar lookup
 * work from the game state instead, for players other than the one in the box.
 */
#include "client/match_board/seat_views.h"

#include "client/lobby/lobby_style.h"
#include "client/match_board/card_catalogue.h"
#include "client/match_board/view_parts.h"
#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace match_board {

namespace style = lobby::style;

// Leaves the sticker and message pointers unset until addBubbles runs. The halo is added before
// the avatar so that it lies behind it, reaching 8 past it on the left and right and 4 above and
// below.
SeatView::SeatView(std::string name) : ui::Widget(std::move(name)) {
    setSize(kSeatBoxSize);
    Anim = &add<ui::Animator>("Anim");
    picture("Plate", {0, 0, kSeatBoxSize.x, kSeatBoxSize.y}).setPictureKey("match/seat_box");
    turnBase = &add<ui::Particles>("turnBase");
    turnBase->setRect(64, 2, 88, 80);
    userAvatar = &picture("userAvatar", {72, 6, 72, 72});
    userNumber = &words("userNumber", {6, 6, 30, 30}, 20);
    userName = &words("userName", {8, 80, 200, 24}, 18);
    userCoin = &words("userCoin", {8, 104, 200, 20}, 16);
    userCoin->setColor(style::kGold);
}

void SeatView::addBubbles() {
    userStickerConnectionBox = &add<ui::Widget>("StickerHolderMain");
    userStickerConnectionBox->setRect(136, 0, 76, 76);  // beside the avatar, over no text
    userStickerConnection = &userStickerConnectionBox->add<ui::Animator>("Sticker");
    userStickerConnection->setFillParent(true);
    userStickerConnectionBox->add<ui::Image>("StickerPicture").setFillParent(true);
    userStickerConnectionBox->setActive(false);

    userMessageConnectionBox = &add<ui::Image>("MessageHolderMain", "match/bubble");
    userMessageConnectionBox->setRect(4, 2, 208, 66);
    // The message box must exist by now, because words() uses it as the parent for this one name.
    userMessageConnection = &words("userMessageConnection", {8, 4, 192, 50}, 14);
    userMessageConnection->setColor(style::kInk);
    userMessageConnectionBox->setActive(false);
}

ui::Image& SeatView::picture(const std::string& name, ui::Rect rect) {
    auto& image = add<ui::Image>(name);
    image.setRect(rect.x, rect.y, rect.w, rect.h);
    return image;
}

ui::Text& SeatView::words(const std::string& name, ui::Rect rect, int size) {
    ui::Widget& parent = name == "userMessageConnection" ? *userMessageConnectionBox
                                                         : static_cast<ui::Widget&>(*this);
    return AddViewText(parent, name, rect, size);
}

std::vector<std::string> SeatView::Fields(const std::string& userDetails) {
    auto f = protocol::SplitFields(userDetails, ';');
    // Makes f[0] to f[6] readable even for a short or empty record; a longer one keeps its further
    // fields.
    if (f.size() < 7)
        f.resize(7);
    return f;
}

std::string SeatView::Back(const SeatViewContext& c, const std::vector<std::string>& f) {
    return BackPicture(c.state, protocol::ParseInt32(f[6]).value_or(-1));
}

// Expects f from Fields, since it reads up to f[5] without a check. An index that is no number
// gives userIndex 0, while the label still shows the text as it came.
void SeatView::fillCommon(const SeatViewContext& c, const std::vector<std::string>& f,
                          const std::string& index, bool withHalo) {
    userID = f[0];
    userIndex = protocol::ParseInt32(index).value_or(0);
    // Without the halo, turnBase is left as it was, neither started nor stopped.
    if (withHalo) {
        if (userID == c.game.hUserLastTurnerId)
            turnBase->play();
        else
            turnBase->stop();
    }
    userNumber->setText(index);
    userAvatar->setPictureKey(AvatarPicture(c.state, protocol::ParseInt32(f[5]).value_or(0)));
    userCoin->setText(f[2]);
    userName->setText(f[1]);
}

int findUserAvatarindexWithUserID(const match::GameState& game, const std::string& userId) {
    int avatar = 0;
    for (const auto& record : game.records) {
        // The search runs on after a match, so of two records with avatars 4 and 9 the result is
        // 9.
        if (record.userId == userId)
            avatar = record.avatar;
    }
    return avatar;
}

// The three widget pointers start as null and must be set before this is called. A user with no
// record gets avatar 0.
void Pointer::Show(const SeatViewContext& c, const std::string& userId) const {
    box->setActive(true);
    avatar->setPictureKey(AvatarPicture(c.state, findUserAvatarindexWithUserID(c.game, userId)));
    number->setText(c.game.GetIndexOfUser(userId));
}

}  // namespace match_board
