// The coin ledger and the balance it records.
#include <limits>
#include <stdexcept>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// The balance after a change, refused when it would not fit the stored field.
int CheckedSum(int balance, int amount) {
    // Widening one operand first makes the addition 64-bit, so it cannot wrap: 2147483647 + 1
    // gives 2147483648, which fails the check below and throws.
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        throw std::overflow_error("a coin balance would leave its range");
    return static_cast<int>(sum);
}

}  // namespace

// Opens no transaction itself; a caller that must keep the line and its change together wraps
// both, as `UpdateUserGiftNoResponse` does.
void MongoLedger::addCoinBlance(const std::string& userId, int kind, int amount,
                                TypeOfCoinBlance reason) {
    const std::optional<Model_Financials> money = FindFinancialsWithId(userId);
    if (!money)
        return;
    if (kind == 1) {
        userblance.insertOne(CoinLine(userId, money->coin, amount, reason));
        return;
    }
    Model_UserBlanceCoin line;
    line.userID = userId;
    // A days line holds no earlier value: a gift of 7 days is stored as 0 and 7.
    line.oldValue = 0;
    line.newValue = amount;
    line.type = reason;
    line.time = DateTimeToUnixTimestamp();
    userblance.insertOne(line);
}

Model_UserBlanceCoin MongoLedger::CoinLine(const std::string& userId, int balance, int amount,
                                           TypeOfCoinBlance reason) const {
    Model_UserBlanceCoin line;
    line.userID = userId;
    line.oldValue = balance;
    line.newValue = CheckedSum(balance, amount);
    line.type = reason;
    line.time = DateTimeToUnixTimestamp();
    return line;
}

void MongoLedger::UpdateCoinOfUser(const std::string& userId, int amount) {
    const store::Filter query = hot_queries::ById(userId);
    std::optional<Model_Financials> money = financials.findOne(query);
    if (!money)
        return;
    // An out-of-range sum throws here before the write, whereas `UpdateCoinWithLedger` reports it
    // by returning false.
    money->coin = CheckedSum(money->coin, amount);
    financials.replaceOne(query, *money);
}

bool MongoLedger::UpdateCoinWithLedger(const std::string& userId, int amount,
                                       TypeOfCoinBlance reason) {
    // Stays false when the lambda finds no money record.
    bool changed = false;
    RunInTransaction([&] {
        if (std::optional<Model_Financials> money = FindFinancialsWithId(userId))
            changed = ChangeCoinWithLedger(userId, *money, amount, reason);
    });
    return changed;
}

// `money` is a copy, so the caller's record keeps the old balance; writing that one back
// afterwards would undo the change.
bool MongoLedger::ChangeCoinWithLedger(const std::string& userId, Model_Financials money,
                                       int amount, TypeOfCoinBlance reason) {
    // Refused before anything is written, so the caller sees a plain "not done".
    const std::int64_t sum = std::int64_t{money.coin} + amount;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        return false;
    // The line must be built before `money.coin` is changed: 100 coins plus 50 is logged as 100
    // and 150, but after the assignment it would read 150 and 200.
    userblance.insertOne(CoinLine(userId, money.coin, amount, reason));
    money.coin = static_cast<int>(sum);
    financials.replaceOne(hot_queries::ById(userId), money);
    return true;
}
