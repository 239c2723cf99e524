// The card catalogue of the match scene and the pictures of cards.
//
// Entry i of `CartRepository` describes card id i: ids 0-2 are role 1 (bozorgzade),
// 3-5 role 2 (killer), 6-8 role 3 (farmande), 9-11 role 4 (safir), 12-14 role 5
// (shahdokht). The hidden-card marker (protocol/hidden_card.h) is no card id: nothing
// here gives it a face, so whoever draws it draws the card's back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/connection/client_state.h"

namespace match_board {

struct cartStruct {
    int id = 0;
    int type = 0;           // the role code 1..5
    std::string type_logo;  // read by no view
};

class CartRepository {
  public:
    CartRepository();
    /// Entry `i`, or nullptr for an id outside 0..14.
    const cartStruct* getcardByid(int i) const;
    const std::array<cartStruct, 15>& cards() const { return cards_; }

  private:
    std::array<cartStruct, 15> cards_;
};

/// The card id of a text "0" to "14"; nothing for any other text (the marker included).
std::optional<int> CardIdOf(std::string_view text);

/// The role's name text for role codes 1..5 ("بزرگ زاده", ...); empty otherwise.
std::string RoleName(int roleCode);

/// The face list of a role code 1..5; nullptr otherwise.
const std::vector<std::string>* RoleFaces(const client::ClientState& state, int roleCode);

/// The role's face in card face model `model`, model 0 when it is beyond the list's end
/// (or negative); empty for a role code outside 1..5 or an empty list.
std::string RoleFace(const client::ClientState& state, int roleCode, int model);

/// Element 0 of the card's role list for a card id text; empty for any other text.
std::string FaceOfCardText(const client::ClientState& state, std::string_view cardId);

/// The picture of card back `backId`, entry 0 when the id is not a valid index.
std::string BackPicture(const client::ClientState& state, int backId);

/// The avatar picture of `avatarId`, entry 0 when it is not a valid index.
std::string AvatarPicture(const client::ClientState& state, int avatarId);

}  // namespace match_board
