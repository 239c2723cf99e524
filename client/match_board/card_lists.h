// The card lists of the match's pop-ups and the revealed strip.
//
// - `CartListController`: the exchange picker: the own cards, then the first two deck
//   cards; as many may be ticked as the player holds.
// - `CartListDeleteController`: the card-loss picker: the own cards of a packed state.
// - `MainCartListController`: one tile per role among the face-up cards.
// Every fill empties the list first. Hidden-card markers are never offered for a choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/connection/client_state.h"
#include "client/match/match_hooks.h"
#include "client/match_board/card_catalogue.h"
#include "client/match_board/card_views.h"
#include "ui/widget.h"

namespace match_board {

/// Lays a list's live children out right to left, `gap` apart, or overlapping evenly
/// when they do not fit its width that way.
void LayOutRightToLeft(ui::Widget& list, float gap);
/// The live (not destroyed) children of a list of type T.
template <class T>
std::vector<T*> LiveItems(const ui::Widget& list) {
    std::vector<T*> out;
    for (const auto& child : list.children()) {
        if (auto* item = dynamic_cast<T*>(child.get()); item != nullptr && !child->destroyed())
            out.push_back(item);
    }
    return out;
}
/// Destroys every child of `list` (collected first, then destroyed).
void ResetCarts(ui::Widget& list);

class CartListController : public ui::Widget {
  public:
    CartListController(std::string name, const client::ClientState& state,
                       const CartRepository& repository);
    /// Fills the picker from the live match (`table`).
    void InitCarts(match::MatchTable& table);
    void addNewCart(const std::string& index, match::MatchTable& table);

  private:
    const client::ClientState& state_;
    const CartRepository& cardRepo_;
};

class CartListDeleteController : public ui::Widget {
  public:
    /// Runs after the player picked a card of the own hand (the board's wait panel).
    using Picked = std::function<void()>;
    CartListDeleteController(std::string name, const client::ClientState& state,
                             const CartRepository& repository, Picked picked);
    /// Fills the picker with the own cards of the packed state `gameState`.
    void InitCarts(const std::string& gameState, match::MatchTable& table);
    void addNewCart(const std::string& cartsID, match::MatchTable& table);

  private:
    const client::ClientState& state_;
    const CartRepository& cardRepo_;
    Picked picked_;
};

class MainCartListController : public ui::Widget {
  public:
    MainCartListController(std::string name, const client::ClientState& state,
                           const CartRepository& repository);
    /// Empties the strip and adds one tile per entry, in order.
    void Show(const std::vector<match::RevealedPileEntry>& revealed, int model);
    void addNewCard(int index, int count, int model);

  private:
    const client::ClientState& state_;
    const CartRepository& cardRepo_;
};

}  // namespace match_board
