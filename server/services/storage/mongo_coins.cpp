// The money record's own lobby request: the free lucky-wheel date (code 49).
#include <string>

#include "protocol/numbers.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// The wait between two free spins of the lucky wheel.
constexpr std::int64_t kSecondsBetweenFreeSpins = 6 * 3600;

}  // namespace

bool MongoCoins::UpdateWheelDate(const std::string& userId) {
    const store::Filter query = hot_queries::ById(userId);
    std::optional<Model_Financials> money = financials.findOne(query);
    if (!money)
        return false;
    const std::int64_t now = GetUnixTime();
    const std::string due = money->dateWheel.value_or("");
    const std::optional<std::int64_t> dueAt = protocol::ParseInt64(due);
    const bool wasFree = due.empty() || due == "0" || (dueAt && *dueAt < now);
    money->dateWheel = std::to_string(now + kSecondsBetweenFreeSpins);
    financials.replaceOne(query, *money);
    return wasFree;
}
