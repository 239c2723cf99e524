// The bot's own turn: what it asks for, drawn from what it can see.
//
// With seven coins or more it plays a `strako` on the richest of the opponents with
// the most cards. Otherwise it builds a list of claim tags, from its own hand two times
// in three, else from the revealed cards (which favours the roles with fewer than two
// copies face up, bluffs included), and draws: a direct `bozorgzade` claim one time in
// two when the list allows it, else one coin, two coins, or a tag of the list. The
// order of the draws is fixed; a test with a seed pins it.
#pragma once

#include "server/core/layer.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "server/core/bots/bot_request.h"
#include "server/core/rooms/room_data.h"

namespace server {

enum class ClaimTag { threeCoin, killer, safir, farmande };

struct ClaimList {
    std::vector<ClaimTag> tags;   // in the order appended; each tag weighs one draw
    bool bozorgzadeFlag = false;  // a direct `bozorgzade` claim is allowed
};

/// The bot with seven coins or more owes itself a `strako`.
inline constexpr int kBotStrakoCoins = 7;

/// The tags of the roles in `seat`'s hand: "3coin" three times for `bozorgzade`,
/// "killer" twice (only with more than two coins), "safir" twice, "farmande" twice;
/// `shahdokht` adds nothing.
ClaimList ClaimsFromHand(const InRoomUserData& seat);

/// The tags of the roles with few revealed copies: "3coin" three times below two
/// `bozorgzade`, "killer" six times at most one `killer` (and with more than two
/// coins), "safir" and "farmande" twice each below two.
ClaimList ClaimsFromRevealed(const RoomData& room, const InRoomUserData& seat);

/// The request of the bot `userID` for the turn seat's position as the room is now.
/// Nothing when the chosen action finds no target (the turn then waits for the idle
/// rule, as a refused request would leave it).
std::optional<BotRequest> DecideAiTurn(const RoomData& room, const std::string& userID,
                                       engine::Random& random);

}  // namespace server
