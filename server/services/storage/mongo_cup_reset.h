// `MongoCupReset`: the weekly and monthly cup resets (mongo_cup_reset.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/services/storage/mongo_admin.h"
#include "server/services/storage/mongo_store.h"

class MongoCupReset : public virtual MongoStore, public virtual MongoAdmin {
  public:
    // --- Cup resets (mongo_cup_reset.cpp).

    /// Closes the week (month): with the right admin token, the 50 best of the period
    /// are stored as one "1-ScoreLog" snapshot and every player's period cups become
    /// 0, all in one transaction. A wrong or empty token changes nothing.
    void StartResetCupWeek(const std::string& api);
    void StartResetCupMonth(const std::string& api);
    /// 1 sets every `cupWeek` to 0, 2 every `cupMonth`; any other value does nothing.
    void resetScoreWeekMonth(int type);
    // (The token check, `CheckApi`, is the console's: mongo_admin.cpp.)
};
