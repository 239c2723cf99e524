// `MongoDailyPrize`: the daily prize, codes 90 and 91 (mongo_daily_prize.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/services/storage/mongo_gifts.h"
#include "server/services/storage/mongo_prize_items.h"
#include "server/services/storage/mongo_store.h"

class MongoDailyPrize : public virtual MongoStore,
                        public virtual MongoGifts,
                        public virtual MongoPrizeItems {
  public:
    // --- The daily prize, codes 90 and 91 (mongo_daily_prize.cpp).

    /// The player's daily-prize state, or nothing.
    std::optional<Model_DailyGift> findUseDailyWith_userID(const std::string& userID);
    /// Code 90: the player's state, made on the first call (a table drawn from 1 to 4,
    /// day 1, due at once), as "day,activeTime,dailyType".
    std::string GetMyDailyPrize(const std::string& userID);
    /// Code 91: when the next prize is due, gives the prize of the day and moves the
    /// series one day on, due again 86400 s from now; all in one transaction, so a
    /// period's prize is given once however many claims arrive. Returns the kind of
    /// grant that was made (1 coins, 2 VIP days) when the player is to be sent the
    /// money part of the account texts; nothing otherwise.
    std::optional<int> ActiveMyDailyPrize(const std::string& userID);
    /// The prize of one day of table `dailyType`; false when the table has no row.
    /// Returns through `grant` the gift kind of a coin or VIP prize.
    bool addPrizeDaily(const std::string& userID, int dailyType, int day,
                       std::optional<int>& grant);
    /// A daily item prize of kind "5", "7" or "8" (see `AddPrizeItem`).
    void AddBoughtItemToUserNoPaymentForDailyPrize(const std::string& userID, int boughtItem,
                                                   const std::string& itemType);
};
