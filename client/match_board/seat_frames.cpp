/*
 * Draws one seat of the match table: a themed frame with the player's details and, below it, a row
 * of small cards. A SeatController starts with only the empty row; createBoxWithType then builds
 * the SeatFrame and binds it to the seat letter. After that, Refresh copies a TableSeat into the
 * frame's widgets and rebuilds the card row from nothing. The frame itself handles only its star
 * drift and its report button, which looks up the current match at the moment of the click.
 */
#include "client/match_board/seat_frames.h"

#include "client/lobby/lobby_style.h"
#include "client/match_board/card_lists.h"
#include "client/match_board/card_views.h"
#include "client/match_board/view_parts.h"

namespace match_board {

namespace {

constexpr ui::Vec2 kFrameSize{320, 160};
constexpr float kRowCardScale = 0.55f;
// Indexed by FrameDesign, so the order must match that enum; the array's size is also the limit
// for valid theme numbers in createBoxWithType.
constexpr std::array<const char*, 6> kFramePictures{
    "match/frame_classic",      "match/frame_snake", "match/frame_metal",
    "match/frame_interstellar", "match/frame_fire",  "match/frame_icy"};

/// The seats around the table hold their cards turned towards its middle: the card
/// lists of y and w by -90 degrees, those of x and z by +90.
float CardTurn(UserType letter) {
    switch (letter) {
        case UserType::y:
        case UserType::w:
            return -90;
        case UserType::x:
        case UserType::z:
            return 90;
        case UserType::me:
            break;
    }
    // Reached for the own seat. Refresh takes any non-zero turn to mean that the card lies on its
    // side.
    return 0;
}

}  // namespace

std::string LetterText(UserType type) {
    switch (type) {
        case UserType::w:
            return "w";
        case UserType::x:
            return "x";
        case UserType::y:
            return "y";
        case UserType::z:
            return "z";
        case UserType::me:
            return "me";
    }
    return {};
}

// A speed above 0 also decides whether the SeatFrame constructor adds a star image, so a design
// given a speed here gets its stars without another change.
float StarSpeed(FrameDesign design) {
    switch (design) {
        case FrameDesign::BoxMetal:
        case FrameDesign::BoxFire:
            return 0.08f;
        case FrameDesign::InterstellarBox:
            return 0.01f;
        default:
            return 0;
    }
}

// The design indexes kFramePictures unchecked, so it must be one of the six enumerators. The
// offline, out and turn marks start hidden and wait for SeatController::Refresh. Most right-hand
// widgets are placed from the frame's right edge: the avatar starts at 320 - 112 = 208 and ends at
// 304.
SeatFrame::SeatFrame(FrameDesign design)
    : ui::Image("Frame", kFramePictures[static_cast<std::size_t>(design)]), design_(design) {
    setFillParent(true);
    SelectUser = &add<ui::Animator>("SelectUser");
    Light = &add<ui::Animator>("Light");
    const char* sideNames[] = {"userRightParticleSystem", "userLeftParticleSystem",
                               "userTopParticleSystem", "userDownParticleSystem"};
    for (std::size_t i = 0; i < sides.size(); ++i)
        sides[i] = &add<ui::Particles>(sideNames[i]);
    if (StarSpeed(design) > 0) {
        stars = &add<ui::Image>("stars", "match/stars");
        stars->setFillParent(true, 8);
        stars->setTint({255, 255, 255, 90});
    }
    userAvatar = &add<ui::Image>("userAvatar");
    userAvatar->setRect(kFrameSize.x - 112, 20, 96, 96);
    imgUserOnline = &add<ui::Image>("imgUserOnline", "ui/dot");
    imgUserOnline->setRect(kFrameSize.x - 36, 12, 24, 24);
    imgUserOnline->setActive(false);
    userNumber = &AddViewText(*this, "userNumber", {kFrameSize.x - 112, 118, 96, 30}, 20);
    userName = &AddViewText(*this, "userName", {20, 20, 180, 34}, 22);
    coinUse = &AddViewText(*this, "coinUse", {20, 60, 180, 30}, 20);
    coinUse->setColor(lobby::style::kGold);
    xpUser = &AddViewText(*this, "xpUser", {20, 94, 180, 26}, 16);
    wifi = &add<ui::Image>("wifi", "match/offline");
    wifi->setRect(kFrameSize.x - 100, 32, 72, 72);
    wifi->setActive(false);
    die = &add<ui::Image>("die", "match/out");
    die->setRect(kFrameSize.x - 104, 28, 80, 80);
    die->setActive(false);
    alert = &add<ui::Button>("AlertUser", "ui/badge");
    alert->setRect(20, 122, 30, 30);
    alert->setOnClick([this] { AlertUser(); });
}

// Compares str with the text of each letter. A failed call returns before anything is written, so
// an earlier binding stays in force.
bool SeatFrame::init(const std::string& str) {
    for (UserType type : {UserType::w, UserType::x, UserType::y, UserType::z, UserType::me}) {
        if (str == LetterText(type)) {
            userType = type;
            bound_ = true;
            alert->setActive(type != UserType::me);
            return true;
        }
    }
    return false;
}

void SeatFrame::AlertUser() {
    if (!bound_ || userType == UserType::me)
        return;
    match::MatchTable* table = match::CurrentMatch();
    if (table == nullptr)
        return;
    // Z is what remains after the three tests, which holds only because the own seat has already
    // returned above.
    const match::SeatLetter slot = userType == UserType::w   ? match::SeatLetter::W
                                   : userType == UserType::x ? match::SeatLetter::X
                                   : userType == UserType::y ? match::SeatLetter::Y
                                                             : match::SeatLetter::Z;
    const match::TableSeat& seat = table->Table().seat(slot);
    // An empty seat has no player to report.
    if (seat.used)
        table->alertUserName(seat.userId);
}

void SeatFrame::update(double dt) {
    starOffset += StarSpeed(design_) * static_cast<float>(dt);
    if (stars != nullptr) {
        // The texture repeats: its offset shows as a slow upward drift of the field.
        const float shift = starOffset - static_cast<float>(static_cast<int>(starOffset));
        stars->setPosition({0, -shift * 16});
    }
}

// Keeps references to the state and the repository, so both must outlive the controller. The frame
// stays null until createBoxWithType runs.
SeatController::SeatController(UserType letter, const client::ClientState& state,
                               const CartRepository& repository)
    : ui::Widget("Seat_" + LetterText(letter)),
      letter_(letter),
      state_(state),
      cardRepo_(repository) {
    // The extra 84 is the card row: a gap of 4 under the frame and a height of 80.
    setSize({kFrameSize.x, kFrameSize.y + 84});
    std::string tag = LetterText(letter);
    tag[0] = static_cast<char>(tag[0] - 'a' + 'A');
    cardRow_ = &add<ui::Widget>("user" + tag + "ListCart");  // "userMeListCart", "userWListCart"
    cardRow_->setRect(0, kFrameSize.y + 4, kFrameSize.x, 80);
}

// Call it once per seat: each call adds another FrameHolder and leaves the earlier one in place.
// Types 0 to 5 pick their own design; -1 or 6 gives the classic one.
void SeatController::createBoxWithType(int type) {
    const bool known = type >= 0 && type < static_cast<int>(kFramePictures.size());
    // A theme past the templates builds template 0, bound through its classic design.
    const auto design = known ? static_cast<FrameDesign>(type) : FrameDesign::boxClassic;
    auto owned = std::make_unique<SeatFrame>(design);
    // The plain pointer is taken before the move below hands ownership to the holder.
    frame_ = owned.get();
    auto& holder = add<ui::Widget>("FrameHolder");
    holder.setRect(0, 0, kFrameSize.x, kFrameSize.y);
    holder.adopt(std::move(owned));
    frame_->init(LetterText(letter_));
}

void SeatController::addNewCard(const std::string& indexer, int look) {
    if (indexer.empty())
        return;
    auto& card = cardRow_->add<CartController>("Card");
    card.setScale({kRowCardScale, kRowCardScale});
    if (letter_ == UserType::me) {
        // An id that does not parse becomes -1. When the catalogue has no entry, the card is still
        // added through initEnemyCart, so the row keeps its count.
        if (const cartStruct* entry = cardRepo_.getcardByid(CardIdOf(indexer).value_or(-1)))
            card.init(state_, *entry, look);
        else
            card.initEnemyCart(state_, indexer, std::to_string(look));
    } else {
        card.initEnemyCart(state_, indexer, std::to_string(look));
        card.backCartImage->setRotation(CardTurn(letter_));
    }
    card.setBlocksPointer(false);
    card.setInteractable(false);
}

void SeatController::ResetCarts() {
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // argument.
    match_board::ResetCarts(*cardRow_);
}

// Works without a frame too: the player's details are then skipped and the cards are still laid
// out.
void SeatController::Refresh(const match::TableSeat& seat) {
    setActive(seat.used);
    if (frame_ != nullptr) {
        frame_->userNumber->setText(seat.number);
        SetFittedText(*frame_->userName, seat.name, 22);
        frame_->coinUse->setText(seat.coins);
        frame_->xpUser->setText(seat.xp);
        frame_->userAvatar->setPictureKey(AvatarPicture(state_, seat.avatar));
        frame_->imgUserOnline->setActive(seat.turnSign);
        frame_->SelectUser->setBool("show", seat.turnSign);
        frame_->Light->setBool("show", seat.turnSign);
        for (ui::Particles* side : frame_->sides) {
            if (seat.turnSign)
                side->play();
            else
                side->stop();
        }
        frame_->wifi->setActive(seat.disconnected);
        frame_->die->setActive(seat.out);
    }
    // The row must be emptied first, or each refresh would add the same hand again.
    ResetCarts();
    for (const match::TableCard& card : seat.cards)
        addNewCard(card.cardId, card.look);
    // Right to left along the row, each card as wide as it shows: a turned card's
    // picture lies across its upright rectangle, centred on it.
    const bool turned = CardTurn(letter_) != 0;
    const ui::Vec2 shown = turned ? ui::Vec2{kCardSize.y, kCardSize.x} : kCardSize;
    // Positions belong to the upright rectangle, so a turned card is moved by half the difference
    // between its two shapes. Were kCardSize 100 by 140, the offset would be (140 - 100) * 0.55 /
    // 2 = 11 across and -11 down.
    const ui::Vec2 offset{(shown.x - kCardSize.x) * kRowCardScale / 2,
                          (shown.y - kCardSize.y) * kRowCardScale / 2};
    const float top = (cardRow_->size().y - shown.y * kRowCardScale) / 2;
    float x = cardRow_->size().x;
    for (CartController* card : LiveItems<CartController>(*cardRow_)) {
        // The step is taken before placing, so the first card also keeps 6 from the right edge: an
        // upright card 100 wide would start at 320 - 55 - 6 = 259.
        x -= shown.x * kRowCardScale + 6;
        card->setPosition({x + offset.x, top + offset.y});
    }
}

}  // namespace match_board
