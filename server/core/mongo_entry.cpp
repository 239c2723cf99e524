// The entry fee that every seat pays when its match starts, and the half of it that
// a seat pays for leaving a room that is still filling.
#include <algorithm>

#include "server/core/rooms/room_data.h"
#include "server/services/storage/mongo.h"

void Mongo::PayEntry(const server::InRoomUserData& seat) {
    const std::optional<Model_Types> type = FindTypesWithId(seat.enterType);
    if (!type)
        return;  // matchmaking seats only existing types; a stray one pays nothing
    UpdateUserEntry(seat, *type);
}

void Mongo::UpdateUserEntry(const server::InRoomUserData& irud, const Model_Types& thisType) {
    ChargeAtMostBalance(irud.id, thisType.entryCoin, TypeOfCoinBlance::decreaseInComeGameParty);
}

void Mongo::PayLeaveFee(const server::InRoomUserData& seat) {
    const std::optional<Model_Types> type = FindTypesWithId(seat.enterType);
    if (!type)
        return;
    ChargeAtMostBalance(seat.id, type->entryCoin / 2, TypeOfCoinBlance::decreaseCanselGameParty);
}

void Mongo::ChargeAtMostBalance(const std::string& userId, int fee, TypeOfCoinBlance reason) {
    // A fee of zero or less is no charge: a negative fee would be a credit booked as
    // a fee.
    if (fee <= 0)
        return;
    // The balance is read inside the transaction that changes it, so the charge is
    // computed from the balance it lowers.
    RunInTransaction([&] {
        const std::optional<Model_Financials> money = FindFinancialsWithId(userId);
        if (!money)
            return;
        // The balance may have fallen below the fee since the seat was taken (a
        // purchase while waiting); the fee then takes what is left, never more.
        const int charge = std::min(fee, std::max(money->coin, 0));
        if (charge == 0)
            return;
        UpdateCoinWithLedger(userId, -charge, reason);
    });
}
