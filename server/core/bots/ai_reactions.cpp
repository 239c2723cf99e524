// The reaction routines and the chat routine.
#include "server/core/bots/ai.h"
#include "server/core/bots/bot_chat.h"
#include "server/core/rooms/chat_relay.h"
#include "server/core/server_code.h"

namespace server {
namespace {

constexpr int kChatWaitFirst = 2, kChatWaitLast = 3;

/// The seat of `userID` when it is a bot still in play.
const InRoomUserData* BotSeatInPlay(const RoomData& room, const std::string& userID) {
    // An unknown id, a human and a bot that is out all give null, so callers need one test only.
    const InRoomUserData* seat = SeatWithId(room, userID);
    if (seat == nullptr || seat->isCpu != 1 || seat->isDead != SeatStatus::inPlay)
        return nullptr;
    return seat;
}

}  // namespace

// This entry point and the ones after it differ only in the kind they pass on; the kind selects
// both the pending action that is watched and the decision made after the wait.
void AI::CrossPlayMaybeOnGet2Coin(const RoomPtr& room) {
    StartReaction(room, ReactionKind::TwoCoinTake);
}

void AI::ChallengeOn2CoinWhenOnePersonSayIHaveBozorgzade(const RoomPtr& room) {
    StartReaction(room, ReactionKind::TwoCoinBlock);
}

void AI::NeedChallengerForOnePersonThatSayIHaveBozorgzade(const RoomPtr& room) {
    StartReaction(room, ReactionKind::BozorgzadeClaim);
}

void AI::NeedChallengerForOnePersonThatSayIHaveSafirAndWantChangeCart(const RoomPtr& room) {
    StartReaction(room, ReactionKind::SafirClaim);
}

void AI::StartFunctionWhenOnePersonThatSayIHaveFarmandeAndWantForcedMoney(const RoomPtr& room) {
    StartReaction(room, ReactionKind::FarmandeDemand);
}

void AI::ChallengeUserAssignerWhoSayIHaveFarmandeOrSafirAfterUserTurnerNeedForcedMoney(
    const RoomPtr& room, int type) {
    // Any type other than 1 or 2 starts no reaction.
    if (type == 1)
        StartReaction(room, ReactionKind::FarmandeBlock);
    else if (type == 2)
        StartReaction(room, ReactionKind::SafirBlock);
}

void AI::NeedChallengerOrCrossPlayAfterOnePersonSayIHAveKiller(const RoomPtr& room,
                                                               const std::string&) {
    StartReaction(room, ReactionKind::KillerClaim);
}

void AI::NeedChallengerForSHahdokhtAfterOnePersonSayIHAveKiller(const RoomPtr& room) {
    StartReaction(room, ReactionKind::ShahdokhtBlock);
}

// The switch for bots is read once, when the reaction starts; turning it off later does not stop a
// routine here that is already waiting.
void AI::StartReaction(const RoomPtr& room, ReactionKind kind) {
    if (room != nullptr && aINumber().cpuActive)
        startRoutine(Reaction(room, kind));
}

engine::Routine AI::Reaction(RoomPtr room, ReactionKind kind) {
    const std::string action(ActionOfReaction(kind));
    // The reaction answers this very opening: one that has closed, even if another of
    // the same name has opened since, is not its business any more.
    const std::optional<std::uint64_t> opening = OpenActionSerial(*room, action);
    const AINumber& tuning = aINumber();
    // The upper bound is excluded: a minimum of 3 and a maximum of 6 wait 3, 4 or 5 seconds.
    co_await engine::WaitSeconds{
        static_cast<double>(random().range(tuning.minWaitTime, tuning.maxWaitTime))};
    // The test on `opening` is needed because two empty optionals compare equal: with no action
    // open before or after the wait, the comparison alone would let the bots act.
    if (!opening || !IsLiveMatch(room) || OpenActionSerial(*room, action) != opening)
        co_return;
    // The tuning is looked up again, so the decision follows the settings in force after the wait.
    if (std::optional<BotRequest> request = DecideReaction(*room, kind, aINumber(), random()))
        Send(*request);
}

// The bots' `cpuActive` switch is not consulted here, unlike for reactions.
void AI::NeedTextOrSticker(const RoomPtr& room, const std::string& userID, int type,
                           float delayTime) {
    if (room != nullptr)
        startRoutine(TextOrSticker(room, userID, type, delayTime));
}

engine::Routine AI::TextOrSticker(RoomPtr room, std::string userID, int type, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    if (!IsLiveMatch(room) || BotSeatInPlay(*room, userID) == nullptr)
        co_return;  // a human, or a bot no longer in play: nothing is said
    co_await engine::WaitSeconds{
        static_cast<double>(DrawBetween(random(), kChatWaitFirst, kChatWaitLast))};
    if (!IsLiveMatch(room))
        co_return;
    // The seat is looked up afresh, since it may have gone out of play during the second wait and
    // a pointer kept across it might no longer be valid.
    const InRoomUserData* seat = BotSeatInPlay(*room, userID);
    if (seat == nullptr)
        co_return;
    if (const std::optional<ChatChoice> choice = ChooseChat(type, random()))
        RelayConnectionLog(links.host, *room, *seat, choice->index, choice->kind);
}

}  // namespace server
