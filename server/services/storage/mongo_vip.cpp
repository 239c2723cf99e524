// The VIP period: when it runs, how a grant of days extends it, and its end on request.
#include <string>

#include "server/host/request_fields.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The stored end of a VIP period, when it is a whole number of Unix seconds.
std::optional<std::int64_t> StoredVipEnd(const std::optional<std::string>& dateVip) {
    if (!dateVip)
        return std::nullopt;
    return server::ParseInteger(*dateVip);
}

}  // namespace

bool MongoVip::IsVipActive(const Model_Financials& money, std::int64_t now) {
    if (money.activeVip != 1)
        return false;
    const std::optional<std::int64_t> end = StoredVipEnd(money.dateVip);
    return end && *end > now;
}

bool MongoVip::IsVipActive(const Model_Financials& money) const {
    return IsVipActive(money, GetUnixTime());
}

std::optional<std::int64_t> MongoVip::VipEndAfterDays(const std::optional<std::string>& dateVip,
                                                      std::int64_t days, std::int64_t now) {
    // "0", "null" and a past date all parse to (or stand for) a time not after now.
    const std::optional<std::int64_t> stored = StoredVipEnd(dateVip);
    const std::int64_t from = stored && *stored > now ? *stored : now;
    std::int64_t seconds = 0;
    std::int64_t end = 0;
    if (__builtin_mul_overflow(days, kSecondsPerDay, &seconds) ||
        __builtin_add_overflow(from, seconds, &end)) {
        return std::nullopt;
    }
    return end;
}

void MongoVip::ChangeExpiretVip(const std::string& userId) {
    const store::Filter query = hot_queries::ById(userId);
    std::optional<Model_Financials> money = financials.findOne(query);
    if (!money)
        return;
    money->activeVip = 0;
    // A fresh text: assigning over the old one trips a false warning of GCC 12.
    money->dateVip.emplace("0");
    financials.replaceOne(query, *money);
}
