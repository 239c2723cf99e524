// The user page's texts computed from the account texts and the console clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace admin {

/// The remaining VIP time from the VIP end and the console's clock (both Unix seconds
/// as decimal text): whole days when at least one is left, " نیم" for less than a
/// day, "صفر" when none is (an end of "0" included). Nothing when either does not
/// read as a number.
std::optional<std::string> VipText(std::string_view vipEnd, std::string_view serverUnixTime);

/// `unixSeconds` as a solar hijri date and time, "y/m/d - h:m:s" with no leading
/// zeros, in the time zone `zoneId` (an IANA name) or, when empty, the device's own.
std::string SolarDateText(std::int64_t unixSeconds, std::string_view zoneId = {});

}  // namespace admin
