// The account texts that the server builds for code 8 (`sendUserDetailsAcc`).
//
// The money part (`handler` 2) goes out in the login push and alone after every
// gift of coins or VIP days; both build it here so the client reads one layout.
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <string>

#include "server/models/account_records.h"

namespace server {

/// Part 2 of the account texts: the balance, the VIP flag, the VIP end and the next
/// free-wheel time, each followed by "," (so the text ends with ","). The flag is 1
/// only while VIP runs at `now` (`Mongo::IsVipActive`), so a period that has passed
/// shows as ended; the two dates are written as stored, an absent one as "".
std::string AccountMoneyText(const Model_Financials& money, std::int64_t now);

}  // namespace server
