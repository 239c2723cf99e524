// `GameRulesBase`: what every action family of the match rules shares: the links to
// the other server components, the guard every request passes, the one way a decision
// is opened, answered and closed, the packed state and its broadcast, the turn flow,
// card debts and losses, the end of a match and the bots' chat after claims. Each
// family (coin_actions.h, bozorgzade_actions.h, killer_actions.h, shahdokht_block.h,
// farmande_actions.h, safir_actions.h, strako_actions.h, side_requests.h) derives from
// it virtually, so the rules hold one of it; `HandleGameFunction`
// (handle_game_function.h) joins the families.
#pragma once

#include "server/core/layer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "protocol/net_message.h"
#include "server/core/match/decisions.h"
#include "server/core/match/match_bots.h"
#include "server/core/match/match_outbox.h"
#include "server/core/rooms/room_links.h"
#include "server/host/server_links.h"

namespace server {

/// A game request that passed the common guard: its room is in the registry and in
/// play, the sender holds a seat in play in it, and the data has the fields asked for.
struct GameRequest {
    RoomPtr room;
    std::vector<std::string> fields;
    std::string sender;
};

class GameRulesBase : public MatchRules, public ActionTimeouts {
  public:
    GameRulesBase(const GameRulesBase&) = delete;
    GameRulesBase& operator=(const GameRulesBase&) = delete;

    // --- The guard and the decisions (game_requests.cpp).

    /// The guard of every request: data of at least `fieldCount` fields whose field 0
    /// names a room in the registry and in play, from a seat in play; when `actorField`
    /// is given, that field must name the sender.
    std::optional<GameRequest> ReadGameRequest(const std::string& msgData,
                                               const std::string& senderId, std::size_t fieldCount,
                                               std::optional<std::size_t> actorField) const;
    /// The room of an expired decision, when it is still in the registry and in play.
    RoomPtr RoomOfTimeout(const ActionData& entry) const;
    /// The room itself is in the registry (not a copy a routine still holds) and in play.
    bool IsLiveMatch(const RoomPtr& room) const;

    /// Opens `kind` on `targetUserID` (nothing when the room is no longer in play).
    void OpenDecision(const RoomData& room, const DecisionKind& kind,
                      const std::string& targetUserID);
    /// The open entry of `kind` that the request's sender may answer: the target for a
    /// card choice, any other seat in play for a block or a challenge. Nothing when the
    /// decision is not open or the sender may not answer it.
    std::optional<ActionData> AnswerableDecision(const GameRequest& request,
                                                 const DecisionKind& kind) const;
    void CloseDecision(const RoomData& room, const DecisionKind& kind);
    /// The room's open entry of `kind`, whoever it waits on.
    std::optional<ActionData> OpenEntry(const RoomData& room, const DecisionKind& kind) const;
    /// `targetId` names a seat of the room in play other than the sender's: the one a
    /// claim on a target may name (a seat out of play has no part in the turn, and a
    /// claim on oneself would settle with oneself).
    static bool MayBeTargeted(const RoomData& room, const std::string& targetId,
                              const std::string& senderId);
    /// A new turn waits (nothing under way) and `userId` holds it.
    static bool HoldsNewTurn(const RoomData& room, const std::string& userId);
    /// A block or challenge "roomId,senderId" of the open decision `kind`.
    std::optional<GameRequest> ReadAnswer(const std::string& msgData, const std::string& senderId,
                                          const DecisionKind& kind) const;
    /// A card choice "roomId,senderId,cardId" of the open decision `kind`: from the
    /// player it waits on, who owes a card and holds `cardId`. The entry answered comes
    /// back in `answered`.
    std::optional<GameRequest> ReadCardChoice(const std::string& msgData,
                                              const std::string& senderId, const DecisionKind& kind,
                                              ActionData* answered = nullptr) const;
    /// The sender owes a card and `cardId` is in his hand.
    static bool MayGiveUpCard(const RoomData& room, const std::string& userID,
                              const std::string& cardId);

    // --- The packed state and its broadcast (packed_state_broadcast.cpp).

    /// The whole text, unmasked, with expiry now + `expiretTime`; restarts the idle
    /// count and empties the room's lost hand. Nothing when the match has just ended.
    std::optional<std::string> PackedGameState(RoomData& room, int expiretTime);
    /// The packed state under code `op` to every human seat that has not left and is
    /// connected, each in its own masked copy.
    void SendGameStateToAllUserInRoom(RoomData& room, int op, int typeTime);
    /// How many deck cards (from the top) the seat sees in clear: those its own
    /// exchange offers it; none otherwise.
    int DeckCardsShownTo(const RoomData& room, const std::string& userId) const;

    // --- Turn flow (turn_flow.cpp).

    void ReadyForNewAction(RoomData& room);
    /// Ends the action and passes the turn; card debts are cleared; broadcasts under `op`.
    void ReadyForNewTurn_LastPM(RoomData& room, int op);
    void ChangeTurn(RoomData& room);
    static bool isDeadUser(const InRoomUserData& seat);
    void IncreaseXpInRoom(RoomData& room, const std::string& userID, int type);
    /// The seat whose turn it is (the room is in play, so the index is a seat).
    static InRoomUserData& TurnSeat(RoomData& room);
    /// Moves `amount` coins from the bank to the seat, never more than the bank holds.
    static void PayFromBank(RoomData& room, InRoomUserData& seat, int amount);
    /// The experience of each type; 0 for a type outside the table.
    static int XpOfType(int type);
    /// A turn player with this many coins may only play `strako`.
    static constexpr int kStrakoDutyCoins = 10;

    // --- Card debts and losses (card_loss.cpp).

    void VoidCartMustDelete(RoomData& room, const std::string& NewUserID);
    void VoidRemoveCartMustDelete(RoomData& room, const std::string& userID);
    /// The player gives up `cartID`, which he owes and holds; anything else does nothing.
    void RemoveOneCart(RoomData& room, const std::string& userID, const std::string& cartID);
    /// The default loss: of two cards a `bozorgzade` first card is kept, else the first
    /// goes; a single card goes.
    void RemoveForceOneCart(RoomData& room, const std::string& actionDataTargetUserID);
    void UserMustDie(RoomData& room, const std::string& userID);
    /// The shown card of role `typeCart` (the last of the role in hand order) goes into
    /// the deck in place of its top card, the deck is shuffled, and the former top card
    /// takes the shown card's place in the hand.
    void OneCartShownWeNeedChangeThis(RoomData& room, const std::string& userID,
                                      std::vector<std::string> userCarts, int typeCart);
    /// The player has lost his last card: second place when two were in play, the
    /// seat is out and the loser's rewards are booked.
    void AlertUserDie(RoomData& room, const std::string& id);
    /// Every seat in play without cards becomes out (no message, no bookkeeping).
    static void CheckAgianUserDeath(RoomData& room);

    // --- The end of a match (match_end.cpp).

    /// One seat left in play of a live match: the end of the match. Answers whether the
    /// match ended here.
    bool CheckWinAndLoseGame(const RoomPtr& room) override;
    bool CheckWinAndLoseGame(RoomData& room);
    void WeHaveWinnerEndGame(const std::string& winnerID, RoomData& room);
    void startSaveGameInDatabse(const RoomData& room) override;
    void gamePartyDistroyDatabse(const RoomData& room) override;

    ServerLinks& links;
    /// The computer-controlled players' reactions and chat after claims and blocks.
    RoomLink<MatchBots> bots;
    /// Replaces the host's sends (in-process rules drivers); null = the host's.
    MatchOutbox* outbox = nullptr;

  protected:
    /// A virtual base is made by the most derived class alone: `HandleGameFunction`
    /// makes this one; the families leave it unnamed.
    explicit GameRulesBase(ServerLinks& serverLinks) : links(serverLinks) {}
    ~GameRulesBase() override = default;

    /// The engine's randomness and Unix clock, those of the component that joins the
    /// families.
    virtual engine::Random& random() const = 0;
    virtual const engine::UnixClock& unixClock() const = 0;

    // --- The bots' chat after claims and blocks (bot_chat_calls.cpp).

    /// The chat of `userID` for situation `type` after `delayTime` seconds; only a bot
    /// seat speaks.
    void BotChat(const RoomPtr& room, const std::string& userID, int type, float delayTime);
    /// The chat after a block was challenged: the claimer, the challenger when another
    /// player, then the blocker. A bluffed block gives the other challenger
    /// `bluffChallengerType`.
    void ChatAfterBlockChallenge(const RoomPtr& room, const std::string& claimer,
                                 const std::string& challenger, const std::string& blocker,
                                 bool blockWasTrue, int bluffChallengerType);
    /// The chat after a demand or its block was challenged: the tested player, the
    /// challenger (unless he is the third player) and the third player (the target of a
    /// demand, the demander of a block), each as the outcome went for him.
    void ChatAfterChallenge(const RoomPtr& room, const std::string& tested,
                            const std::string& challenger, const std::string& third, bool stood);
    /// The chat's delays: at a claim, block or challenge; after a challenge's outcome.
    static constexpr float kChatAtOnce = 0.01F;
    static constexpr float kChatAfterOutcome = 6;
    static constexpr float kChatAfterBlock = 2;  // a `shahdokht` block

    // --- What the families share of the guard (game_requests.cpp).

    /// A turn request whose field `actorField` names the sender: the sender holds the turn, a new
    /// turn waits, he is not under the ten-coin duty and no forced strako's window is open.
    std::optional<GameRequest> ReadTurnRequest(const std::string& msgData,
                                               const std::string& senderId,
                                               std::size_t actorField = 1) const;
    void SendToUser(const std::string& userId, const protocol::Net_Message& message);
    InRoomUserData* SeatOf(RoomData& room, const std::string& userId);
    /// The end of a card choice of `kind` that passed the guard: the decision closes and
    /// the card goes.
    void TakeChosenCard(const GameRequest& request, const DecisionKind& kind);
    /// `ReadCardChoice` then `TakeChosenCard`: the room (kept alive for the caller) whose card
    /// choice of `kind` was taken, or nullptr when the choice did not pass the guard.
    RoomPtr TakeAnsweredCard(const std::string& msgData, const std::string& senderId,
                             const DecisionKind& kind);
    /// The time-out of a card choice: the room (kept alive for the caller) whose player
    /// the choice waited on lost his card by default, or nullptr when the match is over.
    RoomPtr TakeDefaultCard(const ActionData& entry);
};

}  // namespace server
