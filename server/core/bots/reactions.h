// The bots' reactions to another player's two-coin take, claim or block.
//
// After its wait a reaction looks at the room once and lets at most one bot act. A
// bot judges only by the copies of a role it sees (face up or in its own hand):
// the bots are walked in seat order and the first that sees all three copies, or two
// with one chance in two, challenges or blocks. Some reactions then have a last
// resort (a bluff or a guess by a bot drawn at random, with the tuning's odds) or an
// answer of the target bot.
#pragma once

#include "server/core/layer.h"

#include <optional>
#include <string_view>

#include "engine/random.h"
#include "server/core/bots/bot_request.h"
#include "server/core/rooms/room_data.h"
#include "server/host/ai_number.h"

namespace server {

enum class ReactionKind {
    TwoCoinTake,      // a request for two coins: a `bozorgzade` block
    TwoCoinBlock,     // a `bozorgzade` block of it: a challenge
    BozorgzadeClaim,  // a claim of three coins: a challenge
    SafirClaim,       // an exchange claim: a challenge
    FarmandeDemand,   // a demand: a challenge, or the target's block or payment
    FarmandeBlock,    // a `farmande` block of a demand: a challenge at exactly two seen
    SafirBlock,       // a `safir` block of a demand: a challenge
    KillerClaim,      // a kill: a challenge at three seen, or the target's answer
    ShahdokhtBlock,   // a `shahdokht` block of a kill: a challenge at three seen
};

/// The pending action a reaction answers; it acts only while that one is open.
std::string_view ActionOfReaction(ReactionKind kind);

/// The bot `botId` passes the seen-count rule for role number `role`: it sees all
/// three copies, or two and a draw from 1 to 2 gives 1. The draw is made in every case.
bool PassesSeenCount(const RoomData& room, const std::string& botId, int role,
                     engine::Random& random);

/// What the reaction decides on the room as it is now, when its pending action is
/// still open; nothing when no bot acts.
std::optional<BotRequest> DecideReaction(const RoomData& room, ReactionKind kind,
                                         const AINumber& tuning, engine::Random& random);

}  // namespace server
