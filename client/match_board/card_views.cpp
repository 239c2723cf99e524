/*
 * Builds and fills the three card widgets. The constructors create all child widgets once and keep
 * raw pointers to them; the init methods then set pictures and texts, so a view has no card until
 * one of them has run. The exchange picker's tick lives in two places, the card's
 * `cartSelectedImg` and the shared `ExchangeChoice`, and `choosenPopUp` changes both together.
 */
#include "client/match_board/card_views.h"

#include <algorithm>

#include "client/match_board/view_parts.h"
#include "protocol/numbers.h"

namespace match_board {

namespace {

ui::Image& fullImage(ui::Widget& parent, const std::string& name) {
    auto& image = parent.add<ui::Image>(name);
    image.setFillParent(true);
    return image;
}

}  // namespace

CartController::CartController(std::string name) : ui::Button(std::move(name)) {
    setSize(kCardSize);
    // The button's own picture is made fully transparent; the child images carry what the card
    // shows.
    setTint({0, 0, 0, 0});
    cartImage = &fullImage(*this, "cartImage");
    backCartImage = &fullImage(*this, "backCartImage");
    backCartImage->setActive(false);
    cartName = &AddViewText(*this, "cartName", {4, kCardSize.y - 30, kCardSize.x - 8, 26}, 16);
    cartID = &AddViewText(*this, "cartID", {4, 4, 28, 20}, 14);
    cartSelectedImg = &add<ui::Image>("cartSelectedImg", "ui/selected");
    cartSelectedImg->setRect(kCardSize.x - 36, 4, 32, 32);
    cartSelectedImg->setActive(false);
}

void CartController::init(const client::ClientState& state, const cartStruct& card,
                          int activeModelCart) {
    cardId = card.id;
    if (card.type >= 1 && card.type <= 5) {
        SetFittedText(*cartName, RoleName(card.type), 16);
        cartImage->setPictureKey(RoleFace(state, card.type, activeModelCart));
    }
    cartID->setText(std::to_string(card.id));
}

void CartController::initEnemyCart(const client::ClientState& state, const std::string& id,
                                   const std::string& userDetail) {
    // The hidden-card marker is no card id, so `cardId` becomes -1 for it. A back id text that is
    // no number counts as back 0.
    cardId = CardIdOf(id).value_or(-1);
    const int back = protocol::ParseInt32(userDetail).value_or(0);
    backCartImage->setPictureKey(BackPicture(state, back));
    backCartImage->setActive(true);
    cartImage->setActive(false);
    cartName->setActive(false);
    cartID->setActive(false);
}

void CartController::AddOrRemoveCartSelected(match::ExchangeChoice& choice, int cart, bool status) {
    auto& selected = choice.cartSelected;
    if (status) {
        selected.push_back(cart);
    } else if (auto it = std::find(selected.begin(), selected.end(), cart); it != selected.end()) {
        selected.erase(it);
    }
}

// The untick comes before the limit test, so a full selection can still be changed. With
// `canAccessCart` 2 and {3, 7} ticked, a click on 9 is refused; a click on 3 leaves {7}, and then
// 9 gives {7, 9}.
void CartController::choosenPopUp(match::ExchangeChoice& choice) {
    const auto& selected = choice.cartSelected;
    if (std::find(selected.begin(), selected.end(), cardId) != selected.end()) {
        cartSelectedImg->setActive(false);
        AddOrRemoveCartSelected(choice, cardId, false);
        return;
    }
    if (static_cast<int>(selected.size()) >= choice.canAccessCart)
        return;
    cartSelectedImg->setActive(true);
    AddOrRemoveCartSelected(choice, cardId, true);
}

CartPrefab::CartPrefab(std::string name) : ui::Button(std::move(name)) {
    setSize(kCardSize);
    setTint({0, 0, 0, 0});
    cartImage = &fullImage(*this, "cartImage");
}

void CartPrefab::Init(const client::ClientState& state, const cartStruct& card,
                      int activeModelCart) {
    cardId = card.id;
    // A role code outside 1..5 leaves the picture as it was.
    if (card.type >= 1 && card.type <= 5)
        cartImage->setPictureKey(RoleFace(state, card.type, activeModelCart));
}

MainCartController::MainCartController(std::string name) : ui::Widget(std::move(name)) {
    setSize({64, 90});
    // Here `cartSelectedImg` holds the role's face; in `CartController` the same name is the tick
    // mark.
    cartSelectedImg = &fullImage(*this, "cartSelectedImg");
    cartName = &AddViewText(*this, "cartName", {0, 64, 64, 22}, 12);
    cartName->setActive(false);
    auto& badge = add<ui::Image>("CountBadge", "ui/badge");
    badge.setRect(40, -6, 30, 30);
    // The count is a child of the badge, so its rectangle is relative to the badge and moves with
    // it.
    cardCount = &AddViewText(badge, "cardCount", {0, 0, 30, 30}, 16);
}

void MainCartController::init(const client::ClientState& state, const cartStruct& card, int model,
                              int count) {
    if (card.type >= 1 && card.type <= 5)
        cartSelectedImg->setPictureKey(RoleFace(state, card.type, model));
    cardCount->setText(std::to_string(count));
}

}  // namespace match_board
