// The storage side of a match: its record in "1-Games" and what each place brings to
// the accounts (cups, coins with their ledger lines, wins, losses, experience).
#include <algorithm>
#include <limits>

#include "server/core/rooms/room_data.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// Cups have no floor for the first two places, but a sum never leaves the field.
int AddWithin(int value, int amount) {
    // The sum is formed in 64 bits because an int addition could overflow before the clamp sees
    // it: 2147483600 + 100 comes back as 2147483647.
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The other loser's cups never go below zero.
int AddFloored(int value, int amount) {
    return std::max(0, AddWithin(value, amount));
}

// A room may hold fewer than five seats; an index past the end gives no value instead of reading
// outside the vector.
std::optional<std::string> SeatIdAt(const server::RoomData& room, std::size_t index) {
    if (index < room.inRoomUserDatas.size())
        return room.inRoomUserDatas[index].id;
    return std::nullopt;
}

}  // namespace

// The record is keyed by the room's id, which is how the later bookings find it. It starts with
// status 0 and "0" for both winners; status later becomes 2 when a winner is booked or -1 when the
// party is destroyed.
void MongoMatch::startSaveGameInDatabse(const server::RoomData& room) {
    Model_Games record;
    record.id = room.id;
    record.time = DateTimeToUnixTimestamp();
    record.status = 0;
    record.winner = "0";
    record.winner2th = "0";
    record.user1 = SeatIdAt(room, 0);
    record.user2 = SeatIdAt(room, 1);
    record.user3 = SeatIdAt(room, 2);
    record.user4 = SeatIdAt(room, 3);
    record.user5 = SeatIdAt(room, 4);
    gameLog.insertOne(record);
}

void MongoMatch::gamePartyDistroyDatabse(const server::RoomData& room) {
    const store::Filter query = hot_queries::ById(room.id);
    std::optional<Model_Games> record = gameLog.findOne(query);
    if (!record)
        return;
    // Only the status changes; the seats and any second place already written stay, because the
    // whole record was read first and is put back.
    record->status = -1;
    gameLog.replaceOne(query, *record);
}

void MongoMatch::gamePartyEndedWinnerDatabse(const server::RoomData& room,
                                             const std::string& userID) {
    const store::Filter query = hot_queries::ById(room.id);
    std::optional<Model_Games> record = gameLog.findOne(query);
    if (!record)
        return;
    // Winner and status go out in one replace, so the record never shows status 2 with the winner
    // still "0".
    record->winner = userID;
    record->status = 2;
    gameLog.replaceOne(query, *record);
}

void MongoMatch::gamePartyEndedWinner2thDatabse(const server::RoomData& room,
                                                const std::string& userID) {
    const store::Filter query = hot_queries::ById(room.id);
    std::optional<Model_Games> record = gameLog.findOne(query);
    if (!record)
        return;
    // Status is left alone here: a second place does not finish the record, only the winner's
    // booking sets 2.
    record->winner2th = userID;
    gameLog.replaceOne(query, *record);
}

bool MongoMatch::CreditMatchCoins(const std::string& userId, int amount, TypeOfCoinBlance reason) {
    // A prize of zero or less is no change: a negative one would be a charge booked as
    // a prize and could take a balance below zero.
    if (amount <= 0)
        return false;
    return UpdateCoinWithLedger(userId, amount, reason);
}

// Books first place and returns the reward text "cups;coins": with _1thCup 30 and _1thCoin 200 it
// is "30;200". Each half depends on its own record, so a user with no account but with financials
// gets ";200", and one without financials gets "30".
std::string MongoMatch::UpdateScoreUser(const std::string& userID, int entryType) {
    // An unknown type falls back to a default-constructed one instead of ending the booking, so
    // the win is still counted.
    const Model_Types type = FindTypesWithId(entryType).value_or(Model_Types{});
    std::string text;
    const store::Filter query = hot_queries::ById(userID);
    if (std::optional<Model_UserAccount> account = userAccounts.findOne(query)) {
        text = std::to_string(type._1thCup);
        account->cup = AddWithin(account->cup, type._1thCup);
        userAccounts.replaceOne(query, *account);
        // The weekly and monthly cups move by the same amount as the total, and only when the
        // account itself was found.
        if (std::optional<Model_Values> profile = values.findOne(query)) {
            profile->cupWeek = AddWithin(profile->cupWeek, type._1thCup);
            profile->cupMonth = AddWithin(profile->cupMonth, type._1thCup);
            values.replaceOne(query, *profile);
        }
    }
    if (FindFinancialsWithId(userID)) {
        text += ";" + std::to_string(type._1thCoin);
        CreditMatchCoins(userID, type._1thCoin, TypeOfCoinBlance::increseCoinWinGame);
    }
    if (std::optional<Model_Statistics> stats = statistics.findOne(query)) {
        stats->wins = AddWithin(stats->wins, 1);
        statistics.replaceOne(query, *stats);
    }
    return text;
}

// Books a lost match for second place (is2Th) or for the remaining losers. The flag selects the
// cup change, the rule for negative cups and the coin prize with its ledger kind, so all three
// must stay in step.
void MongoMatch::UpdateScoreUserLoser(const std::string& userID, int entryType, bool is2Th) {
    const Model_Types type = FindTypesWithId(entryType).value_or(Model_Types{});
    const store::Filter query = hot_queries::ById(userID);
    std::optional<Model_UserAccount> account = userAccounts.findOne(query);
    std::optional<Model_Statistics> stats = statistics.findOne(query);
    std::optional<Model_Values> profile = values.findOne(query);
    if (account) {
        // Both helpers share one signature, so the choice is a function pointer used for all three
        // cup counters. With 5 cups and a change of -8, second place ends at -3 and another loser
        // at 0.
        const auto cups = is2Th ? AddWithin : AddFloored;
        const int cupChange = is2Th ? type._2thCup : type._3thCup;
        account->cup = cups(account->cup, cupChange);
        if (profile) {
            profile->cupWeek = cups(profile->cupWeek, cupChange);
            profile->cupMonth = cups(profile->cupMonth, cupChange);
        }
        // Without an account neither cups nor the loss are written, yet the coin credit further
        // down is still attempted.
        userAccounts.replaceOne(query, *account);
        if (stats) {
            stats->loses = AddWithin(stats->loses, 1);
            statistics.replaceOne(query, *stats);
        }
        if (profile)
            values.replaceOne(query, *profile);
    }
    // Every coin change has its ledger line; the other losers' prize has no kind of its
    // own and is written as kind 0.
    if (is2Th)
        CreditMatchCoins(userID, type._2thCoin, TypeOfCoinBlance::increseCoinWin2ThGame);
    else
        CreditMatchCoins(userID, type._3thCoin, TypeOfCoinBlance::unkNown);
}

void MongoMatch::UpdateUserXp(const std::string& userID, int xp) {
    const store::Filter query = hot_queries::ById(userID);
    std::optional<Model_UserAccount> account = userAccounts.findOne(query);
    if (!account)
        return;
    // The account is read afresh just before this, so cups written earlier in the same booking are
    // kept when the whole document is replaced.
    account->xp = AddWithin(account->xp, xp);
    userAccounts.replaceOne(query, *account);
}

void MongoMatch::AddXpUsersHetInGame(const server::RoomData& room) {
    if (room.isFriendRoom())
        return;  // friend matches add no experience to the accounts
    // Losers are included: each seat brings the experience it gathered during the match, whatever
    // its place.
    for (const server::InRoomUserData& seat : room.inRoomUserDatas)
        UpdateUserXp(seat.id, seat.xp);
}

void MongoMatch::BookSeatOut(const server::RoomData& room, const server::InRoomUserData& seat,
                             bool secondPlace) {
    // The second-place mark and the loser's cups, loss and coins belong to one transaction, so
    // they are committed together.
    RunInTransaction([&] {
        if (secondPlace)
            gamePartyEndedWinner2thDatabse(room, seat.id);
        UpdateScoreUserLoser(seat.id, seat.enterType, secondPlace);
    });
}

std::string MongoMatch::BookMatchWinner(const server::RoomData& room,
                                        const server::InRoomUserData& winner) {
    std::string reward;
    // The winner's cups must be stored before the experience step reads the account again. The
    // reward text is captured by reference and handed back once the transaction has run.
    RunInTransaction([&] {
        gamePartyEndedWinnerDatabse(room, winner.id);
        reward = UpdateScoreUser(winner.id, winner.enterType);
        AddXpUsersHetInGame(room);
    });
    return reward;
}
