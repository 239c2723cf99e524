// `HandleGameFunction`: the rules engine of a match.
//
// Every game request reaches it through one entry, `OnGameRequest`, with the account
// that acts: the connection's own account for a client (the dispatcher has checked the
// request's sender field against it), the bot's id for a computer-controlled player.
// A request acts only on a room that is in the registry and in play, only from a seat
// in play in it, and only as the open decision it answers allows; anything else is
// dropped without a reply. Time-outs come from the room tick through `ActionTimeouts`
// and act only on a room still in play. The end of a match runs once per room.
//
// Its declaration is spread over one header per action family, each a class that
// derives virtually from `GameRulesBase` (game_rules_base.h: the links, the guard, the
// decisions, the packed state, the turn flow, card losses and the end of a match); a
// family that another uses is a virtual base of it. This class joins the families and
// holds the entry and the idle rule, which reach into several of them. Callers include
// this header and write `rules.Foo(...)` whatever family holds `Foo`.
//
// The definitions are spread over one file per area:
//   game_requests.cpp    the entry, the request guard and the decision operations
//   packed_state_broadcast.cpp  the packed state and its per-recipient broadcast
//   turn_flow.cpp        begin an action, next turn, ChangeTurn, the idle rule, experience
//   card_loss.cpp        card debts, chosen and default losses, proven cards, elimination
//   match_end.cpp        the end check, the end of the match and the match record
//   coin_actions.cpp     codes 300 to 312 and their time-outs
//   bozorgzade_actions.cpp  codes 400 to 408 and their time-outs
//   killer_actions.cpp   codes 500 to 512 and 520 and their time-outs
//   shahdokht_block.cpp  codes 513 to 519 and their time-outs
//   farmande_actions.cpp codes 700 to 703, 708 to 711 and 714, and their time-outs
//   farmande_block.cpp   codes 704 to 707, 712, 713 and 715 to 722, and their time-outs
//   strako_actions.cpp   codes 800 to 803, the ten-coin duty and their time-outs
//   safir_exchange.cpp   codes 600 to 603, the exchange with the deck and its time-outs
//   safir_challenge.cpp  codes 604 to 610 and their time-outs
//   side_requests.cpp    leaving a match (16), the wheel prize (19), the sticker list (57)
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "server/core/match/bozorgzade_actions.h"
#include "server/core/match/coin_actions.h"
#include "server/core/match/farmande_actions.h"
#include "server/core/match/game_rules_base.h"
#include "server/core/match/killer_actions.h"
#include "server/core/match/safir_actions.h"
#include "server/core/match/shahdokht_block.h"
#include "server/core/match/side_requests.h"
#include "server/core/match/strako_actions.h"
#include "server/host/server_links.h"

namespace server {

class HandleGameFunction : public engine::Component,
                           public virtual GameCoinActions,
                           public GameBozorgzadeActions,
                           public virtual GameKillerActions,
                           public GameShahdokhtBlock,
                           public GameFarmandeActions,
                           public GameSafirActions,
                           public GameStrakoActions,
                           public GameSideRequests {
  public:
    explicit HandleGameFunction(ServerLinks& serverLinks) : GameRulesBase(serverLinks) {}

    // --- The entry (game_requests.cpp) and the idle rule (turn_flow.cpp).

    /// Every game request, codes 300 to 803: from the dispatcher with the connection's
    /// account, from a computer-controlled player with its own id. Malformed data, an
    /// unknown room or a sender without a seat in play is dropped.
    void OnGameRequest(std::int32_t code, const std::string& msgData, const std::string& senderId);
    /// The idle-turn rule of the room tick.
    void GameFunction_ForceChangeTurn(const RoomPtr& room) override;

    /// The families draw from the engine's randomness and clock, the component's own.
    engine::Random& random() const override { return engine::Component::random(); }
    const engine::UnixClock& unixClock() const override { return engine::Component::unixClock(); }
};

}  // namespace server
