// The coin ledger and the balance it records.
#include <limits>
#include <stdexcept>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// The balance after a change, refused when it would not fit the stored field.
int CheckedSum(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        throw std::overflow_error("a coin balance would leave its range");
    return static_cast<int>(sum);
}

}  // namespace

void MongoLedger::addCoinBlance(const std::string& userId, int kind, int amount,
                                TypeOfCoinBlance reason) {
    const std::string now = DateTimeToUnixTimestamp();
    const std::optional<Model_Financials> money = FindFinancialsWithId(userId);
    if (!money)
        return;
    Model_UserBlanceCoin line;
    line.userID = userId;
    if (kind == 1) {
        line.oldValue = money->coin;
        line.newValue = CheckedSum(money->coin, amount);
    } else {
        line.oldValue = 0;
        line.newValue = amount;
    }
    line.type = reason;
    line.time = now;
    userblance.insertOne(line);
}

void MongoLedger::UpdateCoinOfUser(const std::string& userId, int amount) {
    const store::Filter query = hot_queries::ById(userId);
    std::optional<Model_Financials> money = financials.findOne(query);
    if (!money)
        return;
    money->coin = CheckedSum(money->coin, amount);
    financials.replaceOne(query, *money);
}

bool MongoLedger::UpdateCoinWithLedger(const std::string& userId, int amount,
                                       TypeOfCoinBlance reason) {
    bool changed = false;
    RunInTransaction([&] {
        const std::optional<Model_Financials> money = FindFinancialsWithId(userId);
        if (!money)
            return;
        // Refused before anything is written, so the caller sees a plain "not done".
        const std::int64_t sum = std::int64_t{money->coin} + amount;
        if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
            return;
        addCoinBlance(userId, 1, amount, reason);
        UpdateCoinOfUser(userId, amount);
        changed = true;
    });
    return changed;
}
