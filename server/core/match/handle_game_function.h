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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "server/core/match/decisions.h"
#include "server/core/match/match_bots.h"
#include "server/core/match/match_outbox.h"
#include "server/core/rooms/room_links.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"

namespace server {

/// A game request that passed the common guard: its room is in the registry and in
/// play, the sender holds a seat in play in it, and the data has the fields asked for.
struct GameRequest {
    RoomPtr room;
    std::vector<std::string> fields;
    std::string sender;
};

class HandleGameFunction : public engine::Component, public MatchRules, public ActionTimeouts {
  public:
    explicit HandleGameFunction(ServerLinks& serverLinks) : links(serverLinks) {}

    // --- The entry (game_requests.cpp).

    /// Every game request, codes 300 to 803: from the dispatcher with the connection's
    /// account, from a computer-controlled player with its own id. Malformed data, an
    /// unknown room or a sender without a seat in play is dropped.
    void OnGameRequest(std::int32_t code, const std::string& msgData, const std::string& senderId);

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
    /// The idle-turn rule of the room tick.
    void GameFunction_ForceChangeTurn(const RoomPtr& room) override;
    /// The idle turn of a player with ten coins or more: the forced `strako` on the
    /// target the server picks (the turn passes with code 100 when there is none).
    void GameFunction_ForcedStrakoOnIdle(RoomData& room);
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

    // --- Coins: 300 to 312 (coin_actions.cpp).

    void GameFunction_coin1New(const std::string& msgData, const std::string& senderId);
    void GameFunction_coin2(const std::string& msgData, const std::string& senderId);
    void GameFunction_c4(const std::string& msgData, const std::string& senderId);
    void GameFunction_c6(const std::string& msgData, const std::string& senderId);
    /// 310 ("8.1") and 311 ("8.2"): the loser's card. The ending follows whom the card
    /// loss waited on, as its time-out does, not the code that arrived.
    void GameFunction_c8(const std::string& msgData, const std::string& senderId,
                         std::string_view step);
    void GameFunction_c8_1(RoomData& room);
    void GameFunction_c8_2(RoomData& room);
    void GameFunction_c3(const ActionData& entry) override;
    void GameFunction_c9(const ActionData& entry) override;
    void GameFunction_c8Forced(const ActionData& entry) override;

    // --- Bozorgzade: 400 to 408 (bozorgzade_actions.cpp).

    void GameFunction_b1(const std::string& msgData, const std::string& senderId);
    void GameFunction_b4(const std::string& msgData, const std::string& senderId);
    /// 407 ("8.1") answers "b6", 408 ("8.2") answers "b7".
    void GameFunction_b8(const std::string& msgData, const std::string& senderId,
                         std::string_view step);
    void GameFunction_b8_1(RoomData& room);
    void GameFunction_b8_2(RoomData& room);
    void GameFunction_b3(const ActionData& entry) override;
    void GameFunction_b6Force(const ActionData& entry) override;
    void GameFunction_b7Force(const ActionData& entry) override;

    // --- Killer: 500 to 512 and 520 (killer_actions.cpp). Each answer acts only while
    // its decision is open and only from the seat it waits on.

    /// 500, data roomId,targetId,userId: the turn player with three coins or more pays
    /// them (to nobody) and opens "a2" on the target.
    void GameFunction_a1New(const std::string& msgData, const std::string& senderId);
    /// 520, data roomId,userId: the target accepts the loss of a card.
    void GameFunction_a2_ok(const std::string& msgData, const std::string& senderId);
    /// 502, data roomId,userId,cardId: the target's card.
    void GameFunction_a2_accept(const std::string& msgData, const std::string& senderId);
    /// 503, data roomId,challengerId: any seat but the claimer challenges the open claim.
    void GameFunction_a3(const std::string& msgData, const std::string& senderId);
    /// 505, data roomId,userId,cardId: the false claimer's card.
    void GameFunction_a5(const std::string& msgData, const std::string& senderId);
    /// 510 and 511, data roomId,userId,cardId: the target's and the challenger's cards
    /// after a true claim; the turn still waits for the window "a6.2F".
    void GameFunction_a6_2_A(const std::string& msgData, const std::string& senderId);
    void GameFunction_a6_2_C(const std::string& msgData, const std::string& senderId);
    void GameFunction_a2_okForce(const ActionData& entry) override;
    void GameFunction_a2_acceptForce(const ActionData& entry) override;
    void GameFunction_a5f_acceptForce(const ActionData& entry) override;
    void GameFunction_a6_2F(const ActionData& entry) override;
    void TargetOwesACard(RoomData& room, const std::string& target);
    void EndKillerClaim(RoomData& room, int op);
    void EndFalseKillerClaim(RoomData& room);
    /// The seat owes and loses both cards at once; the state under `op` carries the
    /// lost hand, and no decision follows.
    void LoseWholeHand(RoomData& room, const std::string& userID, int op);

    // --- Shahdokht: 513 to 519 (shahdokht_block.cpp).

    /// 513, data roomId: the target of the open claim blocks it.
    void GameFunction_a7(const std::string& msgData, const std::string& senderId);
    /// 515, data roomId: the claimer accepts the open block.
    void GameFunction_a9(const std::string& msgData, const std::string& senderId);
    /// 516, data roomId,challengerId: any seat but the blocker challenges the block.
    void GameFunction_a10(const std::string& msgData, const std::string& senderId);
    /// 517, data roomId,userId,cardId: the wrong challenger's card.
    void GameFunction_a11(const std::string& msgData, const std::string& senderId);
    void GameFunction_a9Force(const ActionData& entry) override;
    void GameFunction_a11F(const ActionData& entry) override;
    void EndStandingBlock(RoomData& room, int op);

    // --- Farmande: 700 to 722 (farmande_actions.cpp, farmande_block.cpp). Each answer
    // acts only while its decision is open and only from the seat it waits on.

    /// 700, data roomId,targetId,userId: the turn player demands from the target.
    void GameFunction_f1New(const std::string& msgData, const std::string& senderId);
    /// The target pays what he holds, at most two coins, to the turn player.
    void CalculatedCoinForFarmande(RoomData& room);
    /// 703, data roomId: the target pays the open demand.
    void GameFunction_f3A(const std::string& msgData, const std::string& senderId);
    /// 714, data roomId,challengerId: any seat but the demander challenges the demand.
    void GameFunction_f11(const std::string& msgData, const std::string& senderId);
    /// 708 and 710, data roomId,userId,cardId: the false demander's, the wrong challenger's card.
    void GameFunction_f7(const std::string& msgData, const std::string& senderId);
    void GameFunction_f8(const std::string& msgData, const std::string& senderId);
    /// 704 (`farmande`) and 712 (`safir`), data roomId: the target blocks the open demand.
    void GameFunction_f3(const std::string& msgData, const std::string& senderId);
    void GameFunction_f9(const std::string& msgData, const std::string& senderId);
    /// 706, data roomId: the demander accepts the open block.
    void GameFunction_f5(const std::string& msgData, const std::string& senderId);
    /// 707 and 713, data roomId,challengerId: both test the role the block claimed.
    void GameFunction_f6(const std::string& msgData, const std::string& senderId);
    void GameFunction_f10(const std::string& msgData, const std::string& senderId);
    /// 715 and 717, data roomId,userId,cardId: the false blocker's, the wrong challenger's card.
    void GameFunction_f12(const std::string& msgData, const std::string& senderId);
    void GameFunction_f13(const std::string& msgData, const std::string& senderId);
    void GameFunction_f1F(const ActionData& entry) override;
    void GameFunction_f4F(const ActionData& entry) override;
    void GameFunction_f7F(const ActionData& entry) override;
    void GameFunction_f8F(const ActionData& entry) override;
    void GameFunction_f12F(const ActionData& entry) override;
    void GameFunction_f13F(const ActionData& entry) override;
    void PayDemand(RoomData& room);
    void EndFalseDemand(RoomData& room);
    void BlockDemand(const std::string& msgData, const std::string& senderId, int role, int op);
    void EndStandingDemandBlock(RoomData& room, int op);
    void ChallengeDemandBlock(const std::string& msgData, const std::string& senderId);
    void EndFalseDemandBlock(RoomData& room);

    // --- Safir: 600 to 610 (safir_exchange.cpp, safir_challenge.cpp). Each answer acts
    // only while its decision is open and only from the seat it waits on.

    /// 600, data roomId,userId: the turn player claims `safir` and opens "s3".
    void GameFunction_s1New(const std::string& msgData, const std::string& senderId);
    /// 602, data roomId;keptIds: the claimer's exchange of the open "s3F".
    void GameFunction_s3_SetCarts(const std::string& msgData, const std::string& senderId);
    /// 604, data roomId,challengerId: any seat but the claimer challenges the open claim.
    void GameFunction_s4(const std::string& msgData, const std::string& senderId);
    /// 606, data roomId,userId,cardId: the wrong challenger's card; nothing is sent.
    void GameFunction_s6r(const std::string& msgData, const std::string& senderId);
    /// 607, data roomId;keptIds: the proven claimer's exchange; nothing is sent.
    void GameFunction_s6c(const std::string& msgData, const std::string& senderId);
    /// 609, data roomId,userId,cardId: the false claimer's card.
    void GameFunction_s7(const std::string& msgData, const std::string& senderId);
    /// "s3" expired unchallenged: the claimer is offered the top of the deck.
    void GameFunction_s3(const ActionData& entry) override;
    void GameFunction_s3_F(const ActionData& entry) override;
    void GameFunction_s6(const ActionData& entry) override;
    void GameFunction_s7F(const ActionData& entry) override;
    static bool UserhaveSafirOrNot(const std::vector<std::string>& userCarts);
    /// The deck takes back what the turn player does not keep of his hand and the
    /// deck, reshuffled; `cartSelectedArray` must be an exchange `ReadKeptCards` passed.
    /// The caller stores the kept cards as the hand.
    void HandhelBackcarts(const std::vector<std::string>& cartSelectedArray, RoomData& roomData);
    void JustShuffleBackCarts(RoomData& room);
    /// A choice "roomId;keptIds" of the open exchange `kind`, from the player it waits
    /// on: as many cards as his hand holds, each from his hand or the offered top of the
    /// deck, none more often than it is there. The kept ids come back in `kept`.
    RoomPtr ReadKeptCards(const std::string& msgData, const std::string& senderId,
                          const DecisionKind& kind, std::vector<std::string>& kept) const;
    /// Offers the turn player the top `offered` deck cards and opens the exchange `kind`.
    void OfferExchange(RoomData& room, const DecisionKind& kind, int offered);
    /// The turn player keeps `kept`; the rest goes back into the deck.
    void MakeExchange(RoomData& room, const std::vector<std::string>& kept);
    void EndExchange(RoomData& room);
    void EndFalseSafirClaim(RoomData& room);

    // --- Strako: 800 to 803 (strako_actions.cpp).

    /// 800, data roomId,targetId[,userId]: from the turn player with seven coins or
    /// more; it replaces a forced strako whose window is open.
    void GameFunction_strako(const std::string& msgData, const std::string& senderId);
    /// 803, data roomId,userId: the server picks the target and opens the window "Fc";
    /// nothing is sent until it expires.
    void GameFunction_forceStrako(const std::string& msgData, const std::string& senderId);
    /// 801, data roomId,userId,cardId: the target's card; the bank gets the seven coins.
    void GameFunction_strako2(const std::string& msgData, const std::string& senderId);
    void GameFunction_fc(const ActionData& entry) override;
    void GameFunction_strako2Force(const ActionData& entry) override;
    /// The turn player pays seven coins and `target`, who owes a card, gets to choose it.
    void BeginStrako(RoomData& room, const std::string& target);
    void EndStrako(RoomData& room);

    // --- Requests beside the rules (side_requests.cpp).

    /// Code 16, data roomId,userId (the own account): the seat has left; when one seat
    /// is left in play the match ends at once.
    void RemoveMeFromRoom(const std::string& msgData, const std::string& senderId);
    /// Code 57, data userId (the own account): the owned sticker ids.
    void updateStickerList(const std::string& userID, const NetworkConnection& connection);
    /// Code 19, data userId,value,giftType (the own account): the prize of a free spin
    /// that this connection has opened (code 49 on a free wheel), when value and type
    /// are a winnable slot of the wheel.
    void IHaveGift(const std::string& msgData, const NetworkConnection& connection);

    ServerLinks& links;
    /// The computer-controlled players' reactions and chat after claims and blocks.
    RoomLink<MatchBots> bots;
    /// Replaces the host's sends (in-process rules drivers); null = the host's.
    MatchOutbox* outbox = nullptr;

  private:
    /// 301 and 400: a turn request for `coins` from a bank that holds them begins the
    /// action and opens `kind` on the sender, broadcast under `op`.
    RoomPtr OpenTakeFromBank(const std::string& msgData, const std::string& senderId, int coins,
                             const DecisionKind& kind, int op);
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
    /// The unanswered take of `coins` is paid, with its experience, and the turn passes.
    void PayTakeFromBank(const ActionData& entry, int coins, int xpType, int op);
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
