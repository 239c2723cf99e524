/*
 * Fills the card rows of the match's pop-ups and the revealed strip. A fill destroys the old
 * children, adds a widget for each usable card id, then places the live children from the right
 * edge. In the exchange picker a click changes the table's `ExchangeChoice` through the card; in
 * the loss picker it goes to the table at once and then to the `Picked` callback.
 */
#include "client/match_board/card_lists.h"

#include "protocol/fields.h"

namespace match_board {

void LayOutRightToLeft(ui::Widget& list, float gap) {
    // Items that do not fit side by side overlap evenly, so the list keeps to its place.
    float widths = 0;
    int count = 0;
    for (const auto& child : list.children()) {
        // A destroyed child can still be among the children, so it is left out of both the sum and
        // the count.
        if (!child->destroyed()) {
            widths += child->size().x;
            ++count;
        }
    }
    // Five cards 96 wide with gap 12 need 480 + 48 = 528. In a list 400 wide the gap becomes (400
    // - 480) / 4 = -20, so neighbours overlap by 20 and the fifth card starts at x 0. A single
    // item needs no gap and would divide by zero.
    if (count > 1 && widths + gap * static_cast<float>(count - 1) > list.size().x)
        gap = (list.size().x - widths) / static_cast<float>(count - 1);
    float right = list.size().x;
    for (const auto& child : list.children()) {
        if (child->destroyed())
            continue;
        right -= child->size().x;
        child->setPosition({right, (list.size().y - child->size().y) / 2});
        right -= gap;
    }
}

void ResetCarts(ui::Widget& list) {
    std::vector<ui::Widget*> children;
    for (const auto& child : list.children())
        children.push_back(child.get());
    for (ui::Widget* child : children)
        child->destroy();
}

CartListController::CartListController(std::string name, const client::ClientState& state,
                                       const CartRepository& repository)
    : ui::Widget(std::move(name)), state_(state), cardRepo_(repository) {}

void CartListController::InitCarts(match::MatchTable& table) {
    ResetCarts(*this);
    match::ExchangeChoice& choice = table.exchange();
    choice.cartSelected.clear();
    choice.userMustSlecetCart = 0;
    const auto& records = table.State().records;
    const auto me = static_cast<std::size_t>(table.me());
    // A negative seat becomes a huge index through the cast and fails the size test. The user id
    // must match as well, so another player's record never fills the picker.
    if (me < records.size() && records[me].userId == table.LocalUserId()) {
        const auto& own = records[me].hand;
        choice.canAccessCart = static_cast<int>(own.size());
        for (const auto& card : own) {
            // Counted before the card is tried, so a hidden card in the hand still adds to the
            // number although it gets no widget.
            ++choice.userMustSlecetCart;
            addNewCart(card, table);
        }
    }
    const auto deck = protocol::SplitFields(table.State().backCart, ',');
    for (std::size_t i = 0; i < deck.size() && i < 2; ++i)
        addNewCart(deck[i], table);
    LayOutRightToLeft(*this, 12);
}

void CartListController::addNewCart(const std::string& index, match::MatchTable& table) {
    const auto id = CardIdOf(index);
    if (!id)
        return;  // a hidden card is never offered
    auto& card = add<CartController>("Cart" + index);
    card.init(state_, *cardRepo_.getcardByid(*id), table.modelCartSelected());
    // The handler belongs to the card it refers to, but `table` is held by reference and must
    // outlive the clicks.
    card.setOnClick([&card, &table] { card.choosenPopUp(table.exchange()); });
}

CartListDeleteController::CartListDeleteController(std::string name,
                                                   const client::ClientState& state,
                                                   const CartRepository& repository, Picked picked)
    : ui::Widget(std::move(name)),
      state_(state),
      cardRepo_(repository),
      picked_(std::move(picked)) {}

void CartListDeleteController::InitCarts(const std::string& gameState, match::MatchTable& table) {
    ResetCarts(*this);
    const auto fields = protocol::SplitFields(gameState, '|');
    if (fields.size() < 2)
        return;
    // Field 1 holds the player records, split at '$'. In a record split at ';' part 0 is the user
    // id and part 3 the hand, itself split at ','.
    for (const auto& record : protocol::SplitFields(fields[1], '$')) {
        const auto parts = protocol::SplitFields(record, ';');
        if (parts.size() < 4 || parts[0] != table.LocalUserId())
            continue;
        for (const auto& card : protocol::SplitFields(parts[3], ','))
            addNewCart(card, table);
    }
    LayOutRightToLeft(*this, 16);
}

void CartListDeleteController::addNewCart(const std::string& cartsID, match::MatchTable& table) {
    const auto id = CardIdOf(cartsID);
    if (!id)
        return;
    auto& card = add<CartPrefab>("Cart" + cartsID);
    card.Init(state_, *cardRepo_.getcardByid(*id), table.modelCartSelected());
    card.setOnClick([this, cartsID, &table] {
        // The list comes from a packed text that may be older than the table's state, so the hand
        // is asked again at the click and a card no longer in it does nothing.
        const auto hand = table.State().cartInHandUser(table.LocalUserId());
        if (std::find(hand.begin(), hand.end(), cartsID) == hand.end())
            return;
        table.DoRemoveCartAndSayToServerThisCart(cartsID);
        if (picked_)
            picked_();
    });
}

MainCartListController::MainCartListController(std::string name, const client::ClientState& state,
                                               const CartRepository& repository)
    : ui::Widget(std::move(name)), state_(state), cardRepo_(repository) {}

void MainCartListController::Show(const std::vector<match::RevealedPileEntry>& revealed,
                                  int model) {
    ResetCarts(*this);
    for (const auto& entry : revealed)
        addNewCard(entry.cardId, entry.count, model);
    LayOutRightToLeft(*this, 8);
}

void MainCartListController::addNewCard(int index, int count, int model) {
    const cartStruct* card = cardRepo_.getcardByid(index);
    if (card == nullptr)
        return;
    add<MainCartController>("Tile" + std::to_string(index)).init(state_, *card, model, count);
}

}  // namespace match_board
