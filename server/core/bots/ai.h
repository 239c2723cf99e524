// `AI`: the computer-controlled players of the server.
//
// One component of the server scene. It seats bots in waiting public rooms
// (`BotSeating`, for the room tick), plays a bot's turn, reacts to other players'
// claims and blocks and speaks after them (`MatchBots`, for the rules of a match),
// and chooses the cards a bot keeps after its exchange. Every decision is a routine
// on this component: it waits whole seconds, then looks at the room once. After
// each wait it acts only while its room is still the registry's and in play, the
// bot's seat (or, for a reaction, some bot seat) is still in play, and the turn or
// pending action it was started for is still the current one; otherwise it ends
// without acting. A bot acts only through the rules' entry, never on the room.
//
// The definitions are spread over one file per area: bot_seating.cpp (the draw, the
// choice, the seat, the holds), ai_turn.cpp (the turn routine), ai_reactions.cpp
// (the reaction routines and the chat routine), ai_exchange.cpp; the decisions
// themselves are pure functions in turn_decision.h, reactions.h, bot_chat.h and
// exchange_choice.h.
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "server/core/bots/bot_request.h"
#include "server/core/bots/hold_list.h"
#include "server/core/bots/reactions.h"
#include "server/core/match/match_bots.h"
#include "server/core/rooms/room_links.h"
#include "server/host/ai_number.h"
#include "server/host/server_links.h"

namespace server {

class AI : public engine::Component, public BotSeating, public MatchBots {
  public:
    explicit AI(ServerLinks& serverLinks) : links(serverLinks) {}

    // --- Seating (bot_seating.cpp).

    /// One chance in `chanceBot` (none for 0 or less): a free bot is seated.
    void AddCpuUserInThisRoom(const RoomPtr& room) override;
    /// The choice of a free bot that `room` does not seat, then its seat.
    void FindUserCanPlayAsCpu(const RoomPtr& room);
    /// Seats the bot like a player from matchmaking (the oldest public room with a free
    /// seat), holds it for that room and sends the room's seat list. Nothing for no id,
    /// or an id without its account or values record.
    void HandleStartMatchMakingCpuAdded(const std::optional<std::string>& userID);
    void HoldCpuUser(const std::string& userID, const std::string& roomId) override;
    void UnHoldCpuUser(const std::string& userID, const std::string& roomId) override;

    // --- The turn (ai_turn.cpp).

    void StartAiTurn(const RoomPtr& room, const std::string& userID) override;
    /// Waits 8 or 9 seconds, then makes the turn's request; clears `aiTurnTask`.
    engine::Routine HandleAiTurn(RoomPtr room, std::string userID);

    // --- The exchange (ai_exchange.cpp).

    void StartAiExchange(const RoomPtr& room, const std::string& userID,
                         const std::vector<std::string>& offered) override;
    /// Waits 7 or 8 seconds, then keeps deck cards of `offered` (602), while the
    /// exchange it was started for is still open.
    engine::Routine SelectRandomCartFromBackCart(RoomPtr room, std::string userID,
                                                 std::vector<std::string> offered);

    // --- Reactions and chat (ai_reactions.cpp).

    void CrossPlayMaybeOnGet2Coin(const RoomPtr& room) override;
    void ChallengeOn2CoinWhenOnePersonSayIHaveBozorgzade(const RoomPtr& room) override;
    void NeedChallengerForOnePersonThatSayIHaveBozorgzade(const RoomPtr& room) override;
    void NeedChallengerForOnePersonThatSayIHaveSafirAndWantChangeCart(const RoomPtr& room) override;
    void StartFunctionWhenOnePersonThatSayIHaveFarmandeAndWantForcedMoney(
        const RoomPtr& room) override;
    void ChallengeUserAssignerWhoSayIHaveFarmandeOrSafirAfterUserTurnerNeedForcedMoney(
        const RoomPtr& room, int type) override;
    void NeedChallengerOrCrossPlayAfterOnePersonSayIHAveKiller(
        const RoomPtr& room, const std::string& userTurnerID) override;
    void NeedChallengerForSHahdokhtAfterOnePersonSayIHAveKiller(const RoomPtr& room) override;
    void NeedTextOrSticker(const RoomPtr& room, const std::string& userID, int type,
                           float delayTime) override;
    /// Starts `Reaction` when the bots react at all.
    void StartReaction(const RoomPtr& room, ReactionKind kind);
    /// Waits `minWaitTime` to `maxWaitTime` - 1 seconds, then at most one bot acts.
    engine::Routine Reaction(RoomPtr room, ReactionKind kind);
    engine::Routine TextOrSticker(RoomPtr room, std::string userID, int type, float delayTime);

    // --- Shared by the routines.

    /// The tuning, as the server's settings hold it.
    const AINumber& aINumber() const;
    /// `room` is still the registry's and in play.
    bool IsLiveMatch(const RoomPtr& room) const;
    /// The serial of the room's open pending action `name`, if one is open.
    std::optional<std::uint64_t> OpenActionSerial(const RoomData& room,
                                                  const std::string& name) const;
    /// Hands the request to the rules' entry.
    void Send(const BotRequest& request);

    ServerLinks& links;
    HoldList holds;
};

}  // namespace server
