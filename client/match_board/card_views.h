// Card views: the table card (also the exchange picker's card), the card-loss card and
// the revealed strip's tile. Each is a small widget tree named by its fields, filled
// from the card catalogue and the client's picture lists; tests read the widgets back.
#pragma once

#include <string>

#include "client/connection/client_state.h"
#include "client/match/match_hooks.h"
#include "client/match_board/card_catalogue.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace match_board {

/// Size of a card view in its row.
inline constexpr ui::Vec2 kCardSize{96, 134};

/// A card: face up with its role name, picture and id, or face down with a card back.
class CartController : public ui::Button {
  public:
    explicit CartController(std::string name = "Cart");

    /// Face up in card face model `activeModelCart` (model 0 beyond a face list's end).
    void init(const client::ClientState& state, const cartStruct& card, int activeModelCart);
    /// Face down with the back whose id is the decimal text `userDetail` (entry 0 when
    /// it is not a valid index); `cardId` is the id text as the state carries it, the
    /// hidden-card marker included.
    void initEnemyCart(const client::ClientState& state, const std::string& cardId,
                       const std::string& userDetail);

    /// The exchange picker's click: ticks or unticks this card in `choice`; a tick past
    /// `canAccessCart` is refused.
    void choosenPopUp(match::ExchangeChoice& choice);
    /// Adds the id to the selection (true) or removes its first occurrence (false).
    static void AddOrRemoveCartSelected(match::ExchangeChoice& choice, int cart, bool status);

    int cardId = -1;
    ui::Text* cartName;
    ui::Text* cartID;
    ui::Image* cartSelectedImg;
    ui::Image* backCartImage;
    ui::Image* cartImage;
};

/// A card of the card-loss list.
class CartPrefab : public ui::Button {
  public:
    explicit CartPrefab(std::string name = "Cart");
    void Init(const client::ClientState& state, const cartStruct& card, int activeModelCart);

    int cardId = -1;
    ui::Image* cartImage;
};

/// A tile of the revealed strip: a role's face and how many of its cards are face up.
class MainCartController : public ui::Widget {
  public:
    explicit MainCartController(std::string name = "Tile");
    void init(const client::ClientState& state, const cartStruct& card, int model, int count);

    ui::Text* cardCount;
    ui::Text* cartName;
    ui::Image* cartSelectedImg;
};

}  // namespace match_board
