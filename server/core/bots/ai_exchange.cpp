// The bot's exchange after its unchallenged `safir` claim, as a routine.
#include "protocol/fields.h"
#include "server/core/bots/ai.h"
#include "server/core/bots/exchange_choice.h"
#include "server/core/match/card_roles.h"

namespace server {
namespace {

constexpr int kExchangeWaitFirst = 7, kExchangeWaitLast = 8;
constexpr const char* kExchangeAction = "s3F";  // the exchange waiting on the claimer

}  // namespace

void AI::StartAiExchange(const RoomPtr& room, const std::string& userID,
                         const std::vector<std::string>& offered) {
    if (room != nullptr)
        startRoutine(SelectRandomCartFromBackCart(room, userID, offered));
}

engine::Routine AI::SelectRandomCartFromBackCart(RoomPtr room, std::string userID,
                                                 std::vector<std::string> offered) {
    const std::optional<std::uint64_t> opening = OpenActionSerial(*room, kExchangeAction);
    co_await engine::WaitSeconds{
        static_cast<double>(DrawBetween(random(), kExchangeWaitFirst, kExchangeWaitLast))};
    if (!opening || !IsLiveMatch(room) || OpenActionSerial(*room, kExchangeAction) != opening)
        co_return;
    const InRoomUserData* seat = SeatWithId(*room, userID);
    if (seat == nullptr || seat->isDead != SeatStatus::inPlay)
        co_return;
    // As the clients count a hand: the fields of its text.
    const std::size_t handSize = protocol::SplitFields(seat->cardInHand.value_or(""), ',').size();
    const std::string kept = ChooseKeptCards(HandText(offered), handSize, random());
    if (!kept.empty())
        Send({protocol::NetMsg_Main::s3, room->id + ";" + kept, userID});
}

}  // namespace server
