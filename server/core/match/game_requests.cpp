// The one entry of game requests, the guard every request passes, and the one way a
// decision is opened, answered and closed.
#include <algorithm>

#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/host/server_host.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

// Serves both senders and targets: the id must match a seat and that seat must still be in play,
// so a player who is out fails like a stranger.
bool HoldsSeatInPlay(const RoomData& room, const std::string& userId) {
    return std::any_of(room.inRoomUserDatas.begin(), room.inRoomUserDatas.end(),
                       [&](const InRoomUserData& seat) {
                           return seat.id == userId && seat.isDead == SeatStatus::inPlay;
                       });
}

}  // namespace

// Only routes by code; each handler applies its own guard to the data and sender. The handlers
// return nothing, so a refused request looks the same to this caller as an accepted one.
void HandleGameFunction::OnGameRequest(std::int32_t code, const std::string& msgData,
                                       const std::string& senderId) {
    switch (static_cast<NetMsg_Main>(code)) {
        case NetMsg_Main::coin1:
            return GameFunction_coin1New(msgData, senderId);
        case NetMsg_Main::coin2:
            return GameFunction_coin2(msgData, senderId);
        case NetMsg_Main::c4:
            return GameFunction_c4(msgData, senderId);
        case NetMsg_Main::c6:
            return GameFunction_c6(msgData, senderId);
        case NetMsg_Main::c8_1:
            // The two codes share one handler, and the text argument tells it which of them
            // arrived. The b8 pair below works the same way.
            return GameFunction_c8(msgData, senderId, "8.1");
        case NetMsg_Main::c8_2:
            return GameFunction_c8(msgData, senderId, "8.2");
        case NetMsg_Main::b1:
            return GameFunction_b1(msgData, senderId);
        case NetMsg_Main::b4:
            return GameFunction_b4(msgData, senderId);
        case NetMsg_Main::b8_1:
            return GameFunction_b8(msgData, senderId, "8.1");
        case NetMsg_Main::b8_2:
            return GameFunction_b8(msgData, senderId, "8.2");
        case NetMsg_Main::a1:
            return GameFunction_a1New(msgData, senderId);
        case NetMsg_Main::a2_ok:
            return GameFunction_a2_ok(msgData, senderId);
        case NetMsg_Main::a2_accept:
            return GameFunction_a2_accept(msgData, senderId);
        case NetMsg_Main::a3:
            return GameFunction_a3(msgData, senderId);
        case NetMsg_Main::a5:
            return GameFunction_a5(msgData, senderId);
        case NetMsg_Main::a6_2_A:
            return GameFunction_a6_2_A(msgData, senderId);
        case NetMsg_Main::a6_2_C:
            return GameFunction_a6_2_C(msgData, senderId);
        case NetMsg_Main::a7:
            return GameFunction_a7(msgData, senderId);
        case NetMsg_Main::a9:
            return GameFunction_a9(msgData, senderId);
        case NetMsg_Main::a10:
            return GameFunction_a10(msgData, senderId);
        case NetMsg_Main::a11:
            return GameFunction_a11(msgData, senderId);
        case NetMsg_Main::f1:
            return GameFunction_f1New(msgData, senderId);
        case NetMsg_Main::f3A:
            return GameFunction_f3A(msgData, senderId);
        case NetMsg_Main::f3:
            return GameFunction_f3(msgData, senderId);
        case NetMsg_Main::f5:
            return GameFunction_f5(msgData, senderId);
        case NetMsg_Main::f6:
            return GameFunction_f6(msgData, senderId);
        case NetMsg_Main::f7:
            return GameFunction_f7(msgData, senderId);
        case NetMsg_Main::f8:
            return GameFunction_f8(msgData, senderId);
        case NetMsg_Main::f9:
            return GameFunction_f9(msgData, senderId);
        case NetMsg_Main::f10:
            return GameFunction_f10(msgData, senderId);
        case NetMsg_Main::f11:
            return GameFunction_f11(msgData, senderId);
        case NetMsg_Main::f12:
            return GameFunction_f12(msgData, senderId);
        case NetMsg_Main::f13:
            return GameFunction_f13(msgData, senderId);
        case NetMsg_Main::s1:
            return GameFunction_s1New(msgData, senderId);
        case NetMsg_Main::s3:
            return GameFunction_s3_SetCarts(msgData, senderId);
        case NetMsg_Main::s4:
            return GameFunction_s4(msgData, senderId);
        case NetMsg_Main::s6r:
            return GameFunction_s6r(msgData, senderId);
        case NetMsg_Main::s6c:
            return GameFunction_s6c(msgData, senderId);
        case NetMsg_Main::s7:
            return GameFunction_s7(msgData, senderId);
        case NetMsg_Main::strako:
            return GameFunction_strako(msgData, senderId);
        case NetMsg_Main::strako2:
            return GameFunction_strako2(msgData, senderId);
        case NetMsg_Main::forceStrako:
            return GameFunction_forceStrako(msgData, senderId);
        // A code without a case is dropped silently, with no reply and no change of state.
        default:
            return;
    }
}

bool GameRulesBase::MayBeTargeted(const RoomData& room, const std::string& targetId,
                                  const std::string& senderId) {
    return targetId != senderId && HoldsSeatInPlay(room, targetId);
}

// Null is accepted and answers false, so callers can pass a FindRoom result straight in. The last
// test compares pointers, not ids: if another room object were registered under the same id, the
// old one would still count as over.
bool GameRulesBase::IsLiveMatch(const RoomPtr& room) const {
    if (room == nullptr || room->inGame != RoomPhase::roomPlaying)
        return false;
    // A routine may still hold a room that the registry has removed: that one is over.
    return links.serverRoomManager.FindRoom(room->id) == room;
}

std::optional<GameRequest> GameRulesBase::ReadGameRequest(
    const std::string& msgData, const std::string& senderId, std::size_t fieldCount,
    std::optional<std::size_t> actorField) const {
    // Handlers compare the sender with optional ids read as value_or(""), so an empty sender would
    // match an id that is unset.
    if (senderId.empty())
        return std::nullopt;
    std::vector<std::string> fields = protocol::SplitFields(msgData, ',');
    // Extra fields are tolerated; only a shortage is refused. A count of at least one is what
    // makes reading field 0 below valid.
    if (fields.size() < fieldCount)
        return std::nullopt;
    // The name in the data must agree with the sender passed in, so a message can't act for
    // another seat. The bounds test covers a caller whose actorField lies beyond the count it
    // asked for.
    if (actorField && (*actorField >= fields.size() || fields[*actorField] != senderId))
        return std::nullopt;
    RoomPtr room = links.serverRoomManager.FindRoom(fields[0]);
    // IsLiveMatch comes first because it also rejects a null room, which the second test would
    // dereference.
    if (!IsLiveMatch(room) || !HoldsSeatInPlay(*room, senderId))
        return std::nullopt;
    // The returned request shares ownership of the room, so it stays alive while the handler works
    // even if the registry drops it meanwhile.
    return GameRequest{std::move(room), std::move(fields), senderId};
}

// An entry stores only the room's id, so the room is looked up afresh when the time runs out.
RoomPtr GameRulesBase::RoomOfTimeout(const ActionData& entry) const {
    RoomPtr room = links.serverRoomManager.FindRoom(entry.roomID);
    return IsLiveMatch(room) ? room : nullptr;
}

void GameRulesBase::OpenDecision(const RoomData& room, const DecisionKind& kind,
                                 const std::string& targetUserID) {
    // The broadcast before an opening may have ended the match.
    if (room.inGame != RoomPhase::roomPlaying)
        return;
    // The entry is filed under the room id and the kind's name, the same pair that OpenEntry
    // searches by and CloseDecision removes by.
    links.serverRoomManager.AddAction(room.id, std::string(kind.name), targetUserID, kind.typeTime);
}

// Returns a copy, so the result stays usable after the entry is closed or the action list changes.
std::optional<ActionData> GameRulesBase::OpenEntry(const RoomData& room,
                                                   const DecisionKind& kind) const {
    const auto& actions = links.serverRoomManager.actions;
    const auto open = std::find_if(actions.begin(), actions.end(), [&](const ActionData& entry) {
        return entry.roomID == room.id && entry.action == kind.name;
    });
    return open == actions.end() ? std::nullopt : std::optional<ActionData>(*open);
}

// If the entry waits on A, a kind answered by its target admits A and refuses B; any other kind
// admits B and refuses A. That the sender is in play was already settled when the request was
// read.
std::optional<ActionData> GameRulesBase::AnswerableDecision(const GameRequest& request,
                                                            const DecisionKind& kind) const {
    const std::optional<ActionData> open = OpenEntry(*request.room, kind);
    if (!open)
        return std::nullopt;
    const bool isTarget = open->targetUserID == request.sender;
    const bool allowed = kind.answeredBy == AnsweredBy::Target ? isTarget : !isTarget;
    return allowed ? open : std::nullopt;
}

void GameRulesBase::CloseDecision(const RoomData& room, const DecisionKind& kind) {
    links.serverRoomManager.DestroyAction(room.id, std::string(kind.name));
}

std::optional<GameRequest> GameRulesBase::ReadAnswer(const std::string& msgData,
                                                     const std::string& senderId,
                                                     const DecisionKind& kind) const {
    // Two fields are required and field 1 must be the sender, as in "roomId,senderId".
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 2, 1);
    if (!request || !AnswerableDecision(*request, kind))
        return std::nullopt;
    return request;
}

// Checks only and changes nothing: the decision stays open and the card stays in hand until
// TakeChosenCard runs.
std::optional<GameRequest> GameRulesBase::ReadCardChoice(const std::string& msgData,
                                                         const std::string& senderId,
                                                         const DecisionKind& kind,
                                                         ActionData* answered) const {
    std::optional<GameRequest> request = ReadGameRequest(msgData, senderId, 3, 1);
    if (!request)
        return std::nullopt;
    const std::optional<ActionData> open = AnswerableDecision(*request, kind);
    if (!open || !MayGiveUpCard(*request->room, senderId, request->fields[2]))
        return std::nullopt;
    // Written only on success, so after a refusal the caller's entry keeps its earlier value.
    if (answered != nullptr)
        *answered = *open;
    return request;
}

bool GameRulesBase::MayGiveUpCard(const RoomData& room, const std::string& userID,
                                  const std::string& cardId) {
    // An unset debt list means nobody owes a card, and every choice is refused.
    const auto& debts = room.canRemoveCart;
    if (!debts || std::find(debts->begin(), debts->end(), userID) == debts->end())
        return false;
    for (const InRoomUserData& seat : room.inRoomUserDatas) {
        if (seat.id != userID)
            continue;
        const std::vector<std::string> hand = protocol::SplitFields(seat.cardInHand.value_or(""));
        // The whole id must equal one card of the hand. An empty id is refused so that an empty
        // piece of a split hand can't pass for a card.
        return std::find(hand.begin(), hand.end(), cardId) != hand.end() && !cardId.empty();
    }
    return false;
}

std::optional<GameRequest> GameRulesBase::ReadTurnRequest(const std::string& msgData,
                                                          const std::string& senderId,
                                                          std::size_t actorField) const {
    // The field count follows from the actor's position: data shaped "roomId,targetId,userId" has
    // the actor in field 2 and so needs three fields.
    std::optional<GameRequest> request =
        ReadGameRequest(msgData, senderId, actorField + 1, actorField);
    // This must precede the coin test, because HoldsNewTurn proves that userTurn is a valid index
    // before TurnSeat uses it.
    if (!request || !HoldsNewTurn(*request->room, senderId))
        return std::nullopt;
    const RoomData& room = *request->room;
    // With ten coins or more the turn player owes a `strako` and may do nothing else;
    // while the server's strako waits, only his own strako replaces it.
    if (TurnSeat(*request->room).coin >= kStrakoDutyCoins || OpenEntry(room, strako_decisions::Fc))
        return std::nullopt;
    return request;
}

bool GameRulesBase::HoldsNewTurn(const RoomData& room, const std::string& userId) {
    // Both ends of the index are checked before the seat is read, so an empty room or a negative
    // turn answers false.
    if (room.status != 100 || room.userTurn < 0 ||
        static_cast<std::size_t>(room.userTurn) >= room.inRoomUserDatas.size())
        return false;
    return room.inRoomUserDatas[static_cast<std::size_t>(room.userTurn)].id == userId;
}

void GameRulesBase::SendToUser(const std::string& userId, const protocol::Net_Message& message) {
    // A set outbox takes the message instead of the host; it is never sent through both.
    if (outbox != nullptr) {
        outbox->SendToUser(userId, message);
        return;
    }
    links.host.SendToUser(userId, message);
}

// The pointer leads into the room's own seat list, so edits through it change the match, and it
// must not be kept across a change to that list. An unknown id gives nullptr.
InRoomUserData* GameRulesBase::SeatOf(RoomData& room, const std::string& userId) {
    for (InRoomUserData& seat : room.inRoomUserDatas)
        if (seat.id == userId)
            return &seat;
    return nullptr;
}

void GameRulesBase::TakeChosenCard(const GameRequest& request, const DecisionKind& kind) {
    // Closing first means a repeated message finds no open entry and can't cost a second card. The
    // request must come from ReadCardChoice, which guarantees that field 2 exists and names a card
    // in the sender's hand.
    CloseDecision(*request.room, kind);
    RemoveOneCart(*request.room, request.sender, request.fields[2]);
}

RoomPtr GameRulesBase::TakeAnsweredCard(const std::string& msgData, const std::string& senderId,
                                        const DecisionKind& kind) {
    std::optional<GameRequest> request = ReadCardChoice(msgData, senderId, kind);
    if (!request)
        return nullptr;
    TakeChosenCard(*request, kind);
    // The caller needs the room to finish the turn, and this pointer keeps it valid even if the
    // lost card ended the match.
    return request->room;
}

// Here the card is picked by the default rule, not by the player, who is known only from the
// entry's targetUserID. The caller then ends the action just as it does after a chosen card.
RoomPtr GameRulesBase::TakeDefaultCard(const ActionData& entry) {
    RoomPtr room = RoomOfTimeout(entry);
    if (room)
        RemoveForceOneCart(*room, entry.targetUserID);
    return room;
}

}  // namespace server
