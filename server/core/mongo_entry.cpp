// The entry fee that every seat pays when its match starts, and the half of it that
// a seat pays for leaving a room that is still filling.
#include <algorithm>

#include "server/core/rooms/room_data.h"
#include "server/services/storage/mongo.h"

int MongoEntry::PayEntry(const server::InRoomUserData& seat) {
    const std::optional<Model_Types> type = FindTypesWithId(seat.enterType);
    if (!type)
        return 0;  // matchmaking seats only existing types; a stray one pays nothing
    return UpdateUserEntry(seat, *type);
}

int MongoEntry::UpdateUserEntry(const server::InRoomUserData& irud, const Model_Types& thisType) {
    return ChargeAtMostBalance(irud.id, thisType.entryCoin,
                               TypeOfCoinBlance::decreaseInComeGameParty);
}

void MongoEntry::PayLeaveFee(const server::InRoomUserData& seat) {
    const std::optional<Model_Types> type = FindTypesWithId(seat.enterType);
    if (!type)
        return;
    ChargeAtMostBalance(seat.id, type->entryCoin / 2, TypeOfCoinBlance::decreaseCanselGameParty);
}

int MongoEntry::ChargeAtMostBalance(const std::string& userId, int fee, TypeOfCoinBlance reason) {
    // A fee of zero or less is no charge: a negative fee would be a credit booked as
    // a fee.
    if (fee <= 0)
        return 0;
    int taken = 0;
    // The balance is read inside the transaction that changes it, so the charge is
    // computed from the balance it lowers.
    RunInTransaction([&] {
        const std::optional<Model_Financials> money = FindFinancialsWithId(userId);
        if (!money)
            return;
        // The balance may have fallen below the fee since the seat was taken (a
        // purchase while waiting); the fee then takes what is left, never more.
        const int charge = std::min(fee, std::max(money->coin, 0));
        if (charge > 0 && ChangeCoinWithLedger(userId, *money, -charge, reason))
            taken = charge;
    });
    return taken;
}

bool MongoEntry::sendUserGameCrashedAndMoneyBacked(const server::InRoomUserData& seat) {
    if (seat.entryPaid <= 0)
        return false;
    return UpdateCoinWithLedger(seat.id, seat.entryPaid,
                                TypeOfCoinBlance::increseCoinBySupportCenterAfterServerNeedReset);
}
