/*
 * Picks the one request with which a bot answers a pending action, or none. `DecideReaction` first
 * looks the kind up in a table of four reactions that share the path through `WithLastResort`; the
 * other five go through its switch. Both ways walk the seats with `FirstBot`, which stops at the
 * first bot that passes the given test. The room is only read, but every draw advances the
 * generator, so the order of the tests is part of the result for a given seed.
 */
#include "server/core/bots/reactions.h"

#include <functional>

#include "server/core/match/card_roles.h"
#include "server/core/match/target_pickers.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

// A bot that sees this many copies knows that no other hand holds one, so the claim it answers
// must be a bluff.
constexpr int kAllCopies = 3;

/// The four reactions that challenge or block with a last resort share one form.
struct LastResortRow {
    ReactionKind kind;
    int role;
    NetMsg_Main request;
    // A pointer to member keeps the table constant while the odds are read from the tuning passed
    // to each decision.
    int AINumber::*odds;
    bool excludesBlocker;  // the walk passes over `userAssign`, else `userLastTurnerId`
};

constexpr LastResortRow kLastResortRows[] = {
    {ReactionKind::TwoCoinTake, role_number::bozorgzade, NetMsg_Main::c4, &AINumber::coin2CrossPlay,
     false},
    {ReactionKind::TwoCoinBlock, role_number::bozorgzade, NetMsg_Main::c6,
     &AINumber::coin2Challenge, true},
    {ReactionKind::BozorgzadeClaim, role_number::bozorgzade, NetMsg_Main::b4,
     &AINumber::bozorgzadeChallenge, false},
    {ReactionKind::SafirClaim, role_number::safir, NetMsg_Main::s4, &AINumber::safirChallenge,
     false},
};

BotRequest Answer(NetMsg_Main code, const RoomData& room, const std::string& botId) {
    return {code, room.id + "," + botId, botId};
}

// The data names no seat here; the acting bot is known only from the sender.
BotRequest RoomOnly(NetMsg_Main code, const RoomData& room, const std::string& botId) {
    return {code, room.id, botId};
}

/// The first bot in play, other than `excluded`, in seat order, for which `passes` holds.
std::optional<std::string> FirstBot(const RoomData& room, const std::string& excluded,
                                    const std::function<bool(const std::string&)>& passes) {
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        // These tests come before `passes`, which may draw: a seat passed over here must not use
        // up a draw.
        if (seat.isCpu != 1 || seat.isDead != SeatStatus::inPlay || seat.id == excluded)
            continue;
        if (passes(seat.id))
            return seat.id;
    }
    return std::nullopt;
}

// The index is checked for both ends before it is used; outside the seats the answer is an empty
// id.
std::string TurnSeatId(const RoomData& room) {
    if (room.userTurn < 0 || static_cast<std::size_t>(room.userTurn) >= room.inRoomUserDatas.size())
        return {};
    return room.inRoomUserDatas[static_cast<std::size_t>(room.userTurn)].id;
}

// The odds are drawn only when no bot passed the seen-count walk. With odds of 5 a number from 1
// to 4 must come out as 4, one chance in four. The bot picked after that acts whatever cards it
// sees.
std::optional<BotRequest> WithLastResort(const RoomData& room, const LastResortRow& row,
                                         const AINumber& tuning, engine::Random& random) {
    const std::string excluded =
        (row.excludesBlocker ? room.userAssign : room.userLastTurnerId).value_or("");
    if (auto bot = FirstBot(room, excluded, [&](const std::string& id) {
            return PassesSeenCount(room, id, row.role, random);
        }))
        return Answer(row.request, room, *bot);
    if (!OddsDraw(random, tuning.*row.odds))
        return std::nullopt;
    // For an exchange claim the two steps pass over seats by different fields: the walk above by
    // `userLastTurnerId`, this pick by the seat at `userTurn`.
    const std::string skip = row.kind == ReactionKind::SafirClaim ? TurnSeatId(room) : excluded;
    if (auto bot = GetOneUserNotDiedUserWhenUsersIsCpuAndSkipThis(room, skip, random))
        return Answer(row.request, room, *bot);
    return std::nullopt;
}

/// The target bot of a demand blocks only with a card it holds, else may pay.
std::optional<BotRequest> DemandTargetAnswer(const RoomData& room, const AINumber& tuning,
                                             engine::Random& random) {
    const InRoomUserData* target = SeatWithId(room, room.userAssign.value_or(""));
    if (target == nullptr || target->isCpu != 1)
        return std::nullopt;
    // The order settles which block is used: a target holding both roles answers with `farmande`.
    // The payment odds are drawn only when it holds neither.
    if (CountMyCartShow(role_number::farmande, room, target->id) >= 1)
        return RoomOnly(NetMsg_Main::f3, room, target->id);
    if (CountMyCartShow(role_number::safir, room, target->id) >= 1)
        return RoomOnly(NetMsg_Main::f9, room, target->id);
    if (OddsDraw(random, tuning.turnerAcceptForcedMoney))
        return RoomOnly(NetMsg_Main::f3A, room, target->id);
    return std::nullopt;
}

/// The target bot of a kill blocks with a `shahdokht` it holds, or as a guess when it
/// sees at most two of them; else it may accept, else challenge.
std::optional<BotRequest> KillTargetAnswer(const RoomData& room, const AINumber& tuning,
                                           engine::Random& random) {
    const InRoomUserData* target = SeatWithId(room, room.userAssign.value_or(""));
    if (target == nullptr || target->isCpu != 1)
        return std::nullopt;
    const int own = CountMyCartShow(role_number::shahdokht, room, target->id);
    const int seen = CountActiveCartShow(role_number::shahdokht, room, target->id);
    // Drawn before the cards are judged, so a held card does not change how many draws are used.
    // With none in hand and two seen, a 1 blocks as a bluff and a 2 goes on to the odds below;
    // with none in hand and three seen, neither number blocks.
    const int c = DrawBetween(random, 1, 2);
    if (own >= 1 || (seen <= 2 && c == 1))
        return RoomOnly(NetMsg_Main::a7, room, target->id);
    if (OddsDraw(random, tuning.acceptPLayOnKiller_UserAssiner))
        return Answer(NetMsg_Main::a2_ok, room, target->id);
    // Reached only when the acceptance draw failed, so its chance applies to what is left. With
    // both odds at 3, accepting takes one half and challenging half of the rest, one quarter.
    if (OddsDraw(random, tuning.challengerPLayOnKiller_UserAssiner))
        return Answer(NetMsg_Main::a3, room, target->id);
    return std::nullopt;
}

// Makes no draw. The count must match exactly: with `seen` at 2, a bot that sees all three copies
// is passed over.
std::optional<BotRequest> ChallengeAtExactly(const RoomData& room, const std::string& excluded,
                                             int role, int seen, NetMsg_Main request) {
    if (auto bot = FirstBot(room, excluded, [&](const std::string& id) {
            return CountActiveCartShow(role, room, id) == seen;
        }))
        return Answer(request, room, *bot);
    return std::nullopt;
}

}  // namespace

std::string_view ActionOfReaction(ReactionKind kind) {
    switch (kind) {
        case ReactionKind::TwoCoinTake:
            return "c3";
        case ReactionKind::TwoCoinBlock:
            return "c9";
        case ReactionKind::BozorgzadeClaim:
            return "b3";
        case ReactionKind::SafirClaim:
            return "s3";
        case ReactionKind::FarmandeDemand:
            return "f1";
        // Both blocks of a demand leave the same action open, so this text alone does not tell
        // which role was claimed; the kind does.
        case ReactionKind::FarmandeBlock:
        case ReactionKind::SafirBlock:
            return "f4F";
        case ReactionKind::KillerClaim:
            return "a2";
        case ReactionKind::ShahdokhtBlock:
            return "a9";
    }
    return {};
}

bool PassesSeenCount(const RoomData& room, const std::string& botId, int role,
                     engine::Random& random) {
    const int seen = CountActiveCartShow(role, room, botId);
    // Drawn before the count is judged, so each bot tested costs one draw. Three bots that see 1,
    // 2 and 3 copies and draw 1, 2 and 2 use three draws, and only the last passes.
    const int b = DrawBetween(random, 1, 2);
    return seen == kAllCopies || (seen == 2 && b == 1);
}

std::optional<BotRequest> DecideReaction(const RoomData& room, ReactionKind kind,
                                         const AINumber& tuning, engine::Random& random) {
    // A kind found in the table returns here even when no bot acts, so it never reaches the
    // switch.
    for (const LastResortRow& row : kLastResortRows)
        if (row.kind == kind)
            return WithLastResort(room, row, tuning, random);
    const std::string claimer = room.userLastTurnerId.value_or("");
    const std::string blocker = room.userAssign.value_or("");
    switch (kind) {
        case ReactionKind::FarmandeDemand:
            if (auto bot = FirstBot(room, claimer, [&](const std::string& id) {
                    return PassesSeenCount(room, id, role_number::farmande, random);
                }))
                return Answer(NetMsg_Main::f11, room, *bot);
            // The walk above leaves out only the claimer, so a target bot may already have
            // challenged there. Its block or payment is considered only when nobody challenged.
            return DemandTargetAnswer(room, tuning, random);
        case ReactionKind::FarmandeBlock:
            return ChallengeAtExactly(room, blocker, role_number::farmande, 2, NetMsg_Main::f6);
        case ReactionKind::SafirBlock:
            if (auto bot = FirstBot(room, blocker, [&](const std::string& id) {
                    return PassesSeenCount(room, id, role_number::safir, random);
                }))
                return Answer(NetMsg_Main::f10, room, *bot);
            return std::nullopt;
        case ReactionKind::KillerClaim:
            // The challenge goes before the target's own answer: any bot but the claimer that sees
            // all three `killer` cards ends the decision here, without a draw.
            if (auto request = ChallengeAtExactly(room, claimer, role_number::killer, kAllCopies,
                                                  NetMsg_Main::a3))
                return request;
            return KillTargetAnswer(room, tuning, random);
        case ReactionKind::ShahdokhtBlock:
            return ChallengeAtExactly(room, blocker, role_number::shahdokht, kAllCopies,
                                      NetMsg_Main::a10);
        default:
            return std::nullopt;
    }
}

}  // namespace server
