// The money record's own lobby request: the free lucky-wheel date (code 49).
#include <string>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// The wait between two free spins of the lucky wheel.
constexpr std::int64_t kSecondsBetweenFreeSpins = 6 * 3600;

}  // namespace

void Mongo::UpdateWheelDate(const std::string& userId) {
    const store::Filter query = hot_queries::ById(userId);
    std::optional<Model_Financials> money = financials.findOne(query);
    if (!money)
        return;
    money->dateWheel = std::to_string(GetUnixTime() + kSecondsBetweenFreeSpins);
    financials.replaceOne(query, *money);
}
