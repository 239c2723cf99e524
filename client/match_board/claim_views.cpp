/*
 * Fills the seat views that show a player's claim, with one claim or with two. Both fill the
 * common seat parts and the hand first, then add what the claim type needs: texts, claimed card
 * and pointers to other players. The single view looks its type up in `kClaims` and carries out
 * the row step by step, so a claim's appearance is changed in the table, not in the code. The
 * double view has fixed steps for the types that `IsDoubleClaim` accepts.
 */
#include <array>

#include "client/match_board/card_catalogue.h"
#include "client/match_board/seat_views.h"
#include "client/match_board/view_parts.h"
#include "protocol/fields.h"

namespace match_board {

namespace {

// `keep` leaves a widget as an earlier fill left it, while `hidden` switches it off. The two
// differ as soon as a view is filled a second time.
enum class Look { keep, back, challenge, hidden };
enum class Aim { keep, acting, assign, hidden, unknown };
// The player whose presence in the game state stops the avatar's particles. `challengerNotTarget`
// needs a named challenger who is not also the assigned player.
enum class StopWhen { never, challenger, target, challengerNotTarget };

/// What a claim view shows for one `TypeOfUserGamer` value.
struct ClaimRow {
    bool text;  // the claim text is set
    Look cartImage;
    int frontRole;  // role code of `cartImageFront`, 0 untouched
    Aim pointer;
    StopWhen stop;
};

constexpr ClaimRow kNothing{false, Look::keep, 0, Aim::keep, StopWhen::never};

// The row number is the numeric value of `TypeOfUserGamer`, so rows must keep the enum's order and
// a new value needs its row at the matching place. Row 15, for example, sets the text, shows the
// player's card back beside the face of role 3, points at `hUserAssign` and stops the particles
// once that player is named.
constexpr std::array<ClaimRow, 25> kClaims{{
    kNothing,                                                           // 0
    {true, Look::back, 1, Aim::keep, StopWhen::challenger},             // 1
    {true, Look::challenge, 0, Aim::acting, StopWhen::never},           // 2
    {true, Look::hidden, 0, Aim::keep, StopWhen::target},               // 3
    {true, Look::back, 1, Aim::acting, StopWhen::challenger},           // 4
    {true, Look::challenge, 0, Aim::assign, StopWhen::never},           // 5
    kNothing,                                                           // 6
    {true, Look::back, 2, Aim::assign, StopWhen::target},               // 7
    {true, Look::back, 5, Aim::acting, StopWhen::challengerNotTarget},  // 8
    {true, Look::challenge, 0, Aim::acting, StopWhen::never},           // 9
    {true, Look::challenge, 0, Aim::assign, StopWhen::never},           // 10
    kNothing,                                                           // 11
    {true, Look::challenge, 0, Aim::acting, StopWhen::never},           // 12
    {true, Look::back, 4, Aim::hidden, StopWhen::challenger},           // 13
    {true, Look::challenge, 0, Aim::acting, StopWhen::never},           // 14
    {true, Look::back, 3, Aim::assign, StopWhen::target},               // 15
    {true, Look::back, 3, Aim::acting, StopWhen::challenger},           // 16
    {true, Look::back, 4, Aim::acting, StopWhen::challenger},           // 17
    {true, Look::challenge, 0, Aim::acting, StopWhen::never},           // 18
    {true, Look::challenge, 0, Aim::acting, StopWhen::never},           // 19
    kNothing,                                                           // 20
    {true, Look::challenge, 0, Aim::assign, StopWhen::never},           // 21
    {true, Look::challenge, 0, Aim::assign, StopWhen::never},           // 22
    {true, Look::back, 0, Aim::unknown, StopWhen::never},               // 23
    {true, Look::back, 0, Aim::assign, StopWhen::challenger},           // 24
}};

// Both an empty id and "0" stand for no player.
bool named(const std::string& id) {
    return !id.empty() && id != "0";
}

std::string challengeCard(const SeatViewContext& c) {
    // An empty list gives an empty picture key instead of reading a first entry that is not there.
    return c.state.cartChallange.empty() ? std::string() : c.state.cartChallange.front();
}

}  // namespace

ClaimSeatView::ClaimSeatView(std::string name) : SeatView(std::move(name)) {
    userAvatarParticle = &add<ui::Particles>("userAvatarParticle");
    userAvatarParticle->setRect(66, 0, 84, 84);
    cart1 = &picture("cart1", {118, 128, 44, 62});
    cart2 = &picture("cart2", {166, 128, 44, 62});
    cartImage = &picture("cartImage", {8, 128, 44, 62});
    cartImageFront = &picture("cartImageFront", {56, 128, 44, 62});
    // The claimed card shows only once a claim gives it a picture.
    cartImage->setActive(false);
    cartImageFront->setActive(false);
}

// The avatar keeps 40 from the right edge and the number takes the rest: a box 204 wide has the
// avatar at x 164 and a number 156 wide, one 100 wide has 60 and 52. The suffix keeps the widget
// names apart when a view has two pointers. The box stays hidden until a claim needs it.
Pointer ClaimSeatView::addPointer(const std::string& suffix, ui::Rect rect) {
    Pointer p;
    p.box = &add<ui::Image>("userAssignerBox" + suffix, "ui/row");
    p.box->setRect(rect.x, rect.y, rect.w, rect.h);
    p.avatar = &p.box->add<ui::Image>("userAssignerAvatar" + suffix);
    p.avatar->setRect(rect.w - 40, 3, 36, 36);
    p.number = &p.box->add<ui::Text>("userAssignerNumber" + suffix);
    p.number->setRect(4, 3, rect.w - 48, 36);
    p.number->setFontSize(18);
    p.number->setColor({245, 238, 220, 255});
    p.number->setAlignment(ui::TextAlign::Center);
    p.box->setActive(false);
    return p;
}

// Needs at least four fields: the user id is field 0 and the hand field 3. For the local player
// "3,7" puts card 3 in `cart1` and 7 in `cart2`, "7" hides `cart1` and puts the card in `cart2`,
// and an empty hand hides both. Other players' cards get their back, whatever ids the hand
// carries.
void ClaimSeatView::fillCards(const SeatViewContext& c, const std::vector<std::string>& f) {
    const auto hand = protocol::SplitFields(f[3], ',');
    if (hand.size() == 1)
        cart1->setActive(false);
    if (f[0] == c.state.id) {
        if (hand.size() == 1) {
            if (f[3].empty())
                cart2->setActive(false);
            else
                cart2->setPictureKey(FaceOfCardText(c.state, hand[0]));
        } else if (hand.size() >= 2) {
            cart1->setPictureKey(FaceOfCardText(c.state, hand[0]));
            cart2->setPictureKey(FaceOfCardText(c.state, hand[1]));
        }
    } else {
        cart1->setPictureKey(Back(c, f));
        cart2->setPictureKey(Back(c, f));
    }
}

HandleGame_prefabGamer::HandleGame_prefabGamer() : ClaimSeatView("HandleGame_prefabGamer") {
    actionRuleDec = &words("actionRuleDec", {6, 196, 204, 56}, 15);
    userAssigner = addPointer("", {6, 254, 204, 42});
    addBubbles();
}

void HandleGame_prefabGamer::init(const SeatViewContext& c, const std::string& userDetails,
                                  const std::string& index, TypeOfUserGamer type, int forceActive) {
    shown = type;
    const auto f = Fields(userDetails);
    fillCommon(c, f, index);
    fillCards(c, f);
    const auto value = static_cast<std::size_t>(type);
    // A value past the table, or a negative one that the cast makes huge, falls back to
    // `kNothing`: the seat and hand are filled and the claim parts stay untouched.
    const ClaimRow row = value < kClaims.size() ? kClaims[value] : kNothing;
    if (row.text)
        SetFittedText(*actionRuleDec, ClaimText(type), 15);
    switch (row.cartImage) {
        case Look::back:
            cartImage->setPictureKey(Back(c, f));
            cartImage->setActive(true);
            break;
        case Look::challenge:
            cartImage->setPictureKey(challengeCard(c));
            cartImage->setActive(true);
            break;
        // Clears both claim pictures, so a card from an earlier claim on this view does not
        // remain.
        case Look::hidden:
            cartImage->setActive(false);
            cartImageFront->setActive(false);
            break;
        case Look::keep:
            break;
    }
    if (row.frontRole != 0) {
        // The claimed role is drawn in model 0, whichever face model the player has selected.
        cartImageFront->setPictureKey(RoleFace(c.state, row.frontRole, 0));
        cartImageFront->setActive(true);
    }
    const match::GameState& g = c.game;
    switch (row.pointer) {
        case Aim::acting:
            userAssigner.Show(c, g.hUserLastTurnerId);
            break;
        case Aim::assign:
            userAssigner.Show(c, g.hUserAssign);
            break;
        case Aim::hidden:
            userAssigner.box->setActive(false);
            break;
        // The claim has a target who is not known yet: avatar entry 0 and a question mark take the
        // place of a player.
        case Aim::unknown:
            userAssigner.box->setActive(true);
            userAssigner.avatar->setPictureKey(AvatarPicture(c.state, 0));
            userAssigner.number->setText("؟");
            break;
        case Aim::keep:
            break;
    }
    // Take `challengerNotTarget`: challenger "12" with target "9" stops the particles, while "12"
    // with "12" or challenger "0" does not.
    const bool stop = (row.stop == StopWhen::challenger && named(g.hUserChallenger)) ||
                      (row.stop == StopWhen::target && named(g.hUserAssign)) ||
                      (row.stop == StopWhen::challengerNotTarget && named(g.hUserChallenger) &&
                       g.hUserChallenger != g.hUserAssign);
    if (stop)
        userAvatarParticle->stop();
    // This comes after the stop, so `forceActive` 1 leaves the particles playing even when the row
    // asked for a stop.
    if (forceActive == 1)
        userAvatarParticle->play();
}

HandleGame_prefabGamerDuble::HandleGame_prefabGamerDuble()
    : ClaimSeatView("HandleGame_prefabGamerDuble") {
    actionRuleDec1 = &words("actionRuleDec1", {6, 196, 204, 28}, 14);
    actionRuleDec2 = &words("actionRuleDec2", {6, 224, 204, 28}, 14);
    userAssigner1 = addPointer("1", {6, 254, 100, 42});
    userAssigner2 = addPointer("2", {110, 254, 100, 42});
    addBubbles();
}

void HandleGame_prefabGamerDuble::init(const SeatViewContext& c, const std::string& userDetails,
                                       const std::string& index, TypeOfUserGamer type) {
    shown = type;
    const auto f = Fields(userDetails);
    fillCommon(c, f, index);
    fillCards(c, f);
    // For any other type the seat and hand are already filled, and the texts, card and pointers
    // keep their state.
    if (!IsDoubleClaim(type))
        return;
    SetFittedText(*actionRuleDec1, ClaimText(type), 14);
    SetFittedText(*actionRuleDec2, SecondClaimText(type), 14);
    cartImage->setPictureKey(challengeCard(c));
    cartImage->setActive(true);
    userAssigner2.Show(c, c.game.hUserAssign);
    // For the excluded type the first pointer is left alone; on a new view it is still hidden, so
    // just the second one shows.
    if (type != TypeOfUserGamer::challangerUserAsk2CoinSameTurner)
        userAssigner1.Show(c, c.game.hUserAssign);
}

}  // namespace match_board
