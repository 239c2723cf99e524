/*
 * Builds and fills the seat boxes for changing cards, losing cards and waiting. Each constructor
 * lays out the pictures once; `init` then splits the packed user details into fields, lets
 * `fillCommon` set the shared parts, and puts card backs or faces on the pictures. The fields used
 * here are 0 for the player's id, 3 for the hand as card ids split by commas, and 4 for whether
 * the player is out ("0" while still in).
 */
#include "client/match_board/card_catalogue.h"
#include "client/match_board/seat_views.h"
#include "client/match_board/view_parts.h"
#include "protocol/fields.h"

namespace match_board {

namespace {

// The two cards lie side by side with a gap of 4: the first ends at 118 + 44 = 162, the second
// starts at 166.
constexpr ui::Rect kFirstCard{118, 128, 44, 62};
constexpr ui::Rect kSecondCard{166, 128, 44, 62};

/// Role face of a card id text for the waiting view; nothing for any other text.
void showRoleOf(const SeatViewContext& c, ui::Image& image, const std::string& cardId) {
    const std::string face = FaceOfCardText(c.state, cardId);
    // When no face is found, the picture set before, the card's back, stays.
    if (!face.empty())
        image.setPictureKey(face);
}

}  // namespace

HandleGame_prefabChangeCart::HandleGame_prefabChangeCart()
    : SeatView("HandleGame_prefabChangeCart") {
    imageNumber1 = &picture("imageNumber1", kFirstCard);
    imageNumber2 = &picture("imageNumber2", kSecondCard);
    // Five cards in a row, 41 apart and 36 wide: the first starts at x 8, the last at 8 + 4 * 41 =
    // 172 and ends at 208.
    for (int i = 0; i < 5; ++i)
        img.push_back(
            &picture("img" + std::to_string(i + 1), {8 + static_cast<float>(i) * 41, 210, 36, 50}));
    addBubbles();
}

void HandleGame_prefabChangeCart::init(const SeatViewContext& c, const std::string& userDetails,
                                       const std::string& index) {
    const auto f = Fields(userDetails);
    fillCommon(c, f, index);
    imageNumber1->setPictureKey(Back(c, f));
    imageNumber2->setPictureKey(Back(c, f));
    // A player with one card left shows it in the second place, so the first picture is hidden.
    if (protocol::SplitFields(f[3], ',').size() == 1)
        imageNumber1->setActive(false);
    Anim->setTrigger("changeCart");
    for (ui::Image* image : img)
        image->setPictureKey(Back(c, f));
}

// `kind` settles which cards can be turned over: 1 the first, with the second lying beside it; 2 a
// single card in the middle; any other value both. Each such card is a pair of pictures at the
// same place, the front added after the back.
HandleGame_prefabDelete::HandleGame_prefabDelete(int kind)
    : SeatView("HandleGame_prefabDelete" + std::to_string(kind)), kind_(kind) {
    // The lost card's face lies on its back; the board sets it and turns it over.
    auto card = [this](const std::string& back, const std::string& front, ui::Rect rect,
                       ui::Image*& backImage, ui::Image*& frontImage) {
        backImage = &picture(back, rect);
        frontImage = &picture(front, rect);
    };
    if (kind_ == 1) {
        card("imageNumber1", "CartBoxHolderDeletedMustChanged", kFirstCard, imageNumber1,
             imageNumber1Front);
        imageNumber2 = &picture("imageNumber2", kSecondCard);
    } else if (kind_ == 2) {
        card("imageNumber2", "CartBoxHolderDeletedMustChanged", {86, 128, 44, 62}, imageNumber2,
             imageNumber2Front);
    } else {
        card("imageNumber2", "CartBoxHolderDeletedMustChanged", kSecondCard, imageNumber2,
             imageNumber2Front);
        card("imageNumber1", "CartBoxHolderDeletedMustChanged2", kFirstCard, imageNumber1,
             imageNumber1Front);
    }
    addBubbles();
}

void HandleGame_prefabDelete::init(const SeatViewContext& c, const std::string& userDetails,
                                   const std::string& index) {
    const auto f = Fields(userDetails);
    fillCommon(c, f, index);
    // A lost card lies face down until the board turns its face up.
    for (ui::Image* back : {imageNumber1, imageNumber2, imageNumber1Front, imageNumber2Front}) {
        if (back != nullptr)
            back->setPictureKey(Back(c, f));
    }
    if (kind_ == 1)
        Anim->setTrigger("start");
}

HandleGame_prefabWait::HandleGame_prefabWait() : SeatView("HandleGame_prefabWait") {
    cartHolder = &add<ui::Widget>("cartHolder");
    cartHolder->setRect(0, 128, kSeatBoxSize.x, 62);
    // Drops the rectangle's y, because `cartHolder` already sits at 128; keeping it would push the
    // cards down to 256.
    auto place = [this](const std::string& name, ui::Rect rect) {
        auto& image = cartHolder->add<ui::Image>(name);
        image.setRect(rect.x, 0, rect.w, rect.h);
        return &image;
    };
    cart1 = place("cart1", kFirstCard);
    cart2 = place("cart2", kSecondCard);
    imageNumber1 = &picture("imageNumber1", {8, 200, 36, 50});
    imageNumber2 = &picture("imageNumber2", {48, 200, 36, 50});
    imageDie = &picture("imageDie", {70, 120, 76, 76});
    imageDie->setPictureKey("match/out");
    imageDie->setActive(false);
    addBubbles();
}

void HandleGame_prefabWait::init(const SeatViewContext& c, const std::string& userDetails,
                                 const std::string& index) {
    const auto f = Fields(userDetails);
    fillCommon(c, f, index, false);
    imageNumber1->setPictureKey(Back(c, f));
    imageNumber2->setPictureKey(Back(c, f));
    // An out player's box ends here: the hand is hidden, the out picture and message take its
    // place, and no card face is looked up.
    if (f[4] != "0") {
        cartHolder->setActive(false);
        imageDie->setActive(true);
        userMessageConnectionBox->setActive(true);
        SetFittedText(*userMessageConnection, kOutText, 14);
        cart1->setActive(false);
        cart2->setActive(false);
        return;
    }
    const auto hand = protocol::SplitFields(f[3], ',');
    // With one card left, the first place is hidden in both rows, and the remaining card is shown
    // in the second place below.
    if (hand.size() == 1) {
        imageNumber1->setActive(false);
        cart1->setActive(false);
    }
    // Only the local player's own cards are shown by face; another player's cards get backs,
    // whatever ids the hand field holds.
    const bool own = f[0] == c.state.id;
    if (own && hand.size() == 1) {
        cart2->setPictureKey(FaceOfCardText(c.state, hand[0]));
        showRoleOf(c, *imageNumber2, hand[0]);
    } else if (own && hand.size() >= 2) {
        cart1->setPictureKey(FaceOfCardText(c.state, hand[0]));
        cart2->setPictureKey(FaceOfCardText(c.state, hand[1]));
        showRoleOf(c, *imageNumber1, hand[1]);
        showRoleOf(c, *imageNumber2, hand[0]);
    } else if (!own) {
        cart1->setPictureKey(Back(c, f));
        cart2->setPictureKey(Back(c, f));
    }
}

}  // namespace match_board
