// `MongoVip`: VIP periods (mongo_vip.cpp).
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "server/services/storage/mongo_store.h"

class MongoVip : public virtual MongoStore {
  public:
    // --- VIP (mongo_vip.cpp).

    /// Whether VIP runs for `money` at Unix time `now`: `activeVip` is 1 and `dateVip`
    /// lies in the future. A period that has passed counts as ended without code 44.
    static bool IsVipActive(const Model_Financials& money, std::int64_t now);
    /// The same at the current time.
    bool IsVipActive(const Model_Financials& money) const;
    /// The end of a VIP period after `days` more days: counted from `dateVip` when it
    /// lies in the future, else from `now` ("0", absent, "null" and texts that are not
    /// whole numbers count as now). Nothing when the end would not fit 64 bits.
    static std::optional<std::int64_t> VipEndAfterDays(const std::optional<std::string>& dateVip,
                                                       std::int64_t days, std::int64_t now);
    /// Code 44: VIP off (`activeVip` 0, `dateVip` "0"), whatever the stored date.
    /// No money record: nothing changes.
    void ChangeExpiretVip(const std::string& userId);
};
