// `MongoScores`: the score tables, codes 24 to 26 (mongo_scores.cpp).
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_store.h"

class MongoScores : public virtual MongoStore, public virtual MongoAccounts {
  public:
    // --- Score tables, codes 24 to 26 (mongo_scores.cpp). Rows are
    // "userName,activeBanner,cup,xp" (the month and week tables add the period's cups),
    // each followed by "|"; separators in a stored name are left out of its row.

    /// The first 8 rows of the all-time cups, experience, month and week tables.
    std::string RequestTopScoreAll();
    std::string RequestTopScoreXpAll();
    std::string RequestTopScoreMonth();
    std::string RequestTopScoreWeek();
    /// Up to 8 rows after the first `offset` records of table `type` ("1" to "4"); ""
    /// for an offset above 49 or below 0. Nothing for a type or offset that is not one.
    std::optional<std::string> RequestTopScoreAllMore(const std::string& offset,
                                                      const std::string& type);
    /// The player's place in table `type` (1 to 4): the number of records at or above
    /// the player's score. -1 without a record to rank, 0 for another type.
    std::int64_t RequestMyPositionInScore(const std::string& userID, int type);
};
