// The fixed part of the lobby's catalogue: the room types as the server seeds them
// (card i of the room choice shows entry i), the table environments, the card backs,
// the twelve stickers (filled before the account arrives, which marks those it owns),
// the avatars, the rank pictures, the card faces, the tips of the room choice and the
// party room, the client's copy of the name-change price and the five waiting-room
// slots.
#pragma once

#include "client/connection/client_state.h"

namespace lobby {

/// Fills every catalogue of `state` that is still empty; a filled one stays.
void FillLobbyCatalogue(client::ClientState& state);

}  // namespace lobby
