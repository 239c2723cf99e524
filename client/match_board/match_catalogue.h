// The match screen's part of the client's catalogue: the canned chat lines (ordinary
// and VIP; every client holds the same lists, since only an index travels, and bots
// send indexes up to 19), the two card face models of each role and the challenge card
// with its two verdicts. (The stickers are the lobby's catalogue: the account marks
// the ones it owns.)
#pragma once

#include "client/connection/client_state.h"

namespace match_board {

/// Fills every one of these catalogues of `state` that is still empty.
void FillMatchCatalogue(client::ClientState& state);

}  // namespace match_board
