/*
 * Turns raw account values into the short texts an administrator reads: the remaining time from
 * two decimal strings, and a solar date through ICU. The two functions are independent and keep no
 * state. They report failure differently: VipText returns nothing, SolarDateText an empty string.
 */
#include "admin/connection/account_texts.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

#include "protocol/numbers.h"

namespace admin {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

}  // namespace

std::optional<std::string> VipText(std::string_view vipEnd, std::string_view serverUnixTime) {
    const auto end = protocol::ParseInt64(vipEnd);
    const auto now = protocol::ParseInt64(serverUnixTime);
    if (!end || !now)
        return std::nullopt;
    const std::int64_t left = *end - *now;
    // The division drops the part day: 172799 seconds left gives "1", and so does 86400, while
    // 86399 falls to the next case and 0 or less to the last.
    if (left >= kDaySeconds)
        return std::to_string(left / kDaySeconds);
    if (left > 0)
        return " نیم";
    return "صفر";
}

std::string SolarDateText(std::int64_t unixSeconds, std::string_view zoneId) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZone> zone(
        zoneId.empty()
            ? icu::TimeZone::createDefault()
            : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                  icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size())))));
    // createInstance takes ownership of the zone, even when it fails, hence release() rather than
    // get().
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        zone.release(), icu::Locale("fa_IR@calendar=persian"), status));
    if (U_FAILURE(status) || !calendar)
        return {};
    // UDate counts milliseconds, so the seconds are scaled.
    calendar->setTime(static_cast<UDate>(unixSeconds) * 1000.0, status);
    const auto field = [&](UCalendarDateFields f) {
        return std::to_string(calendar->get(f, status));
    };
    const std::string year = field(UCAL_YEAR);
    // ICU numbers months from 0, so the first month needs the +1 to read as 1.
    const std::string month = std::to_string(calendar->get(UCAL_MONTH, status) + 1);
    std::string text = year + "/" + month + "/" + field(UCAL_DATE) + " - " +
                       field(UCAL_HOUR_OF_DAY) + ":" + field(UCAL_MINUTE) + ":" +
                       field(UCAL_SECOND);
    // ICU calls do nothing once status holds a failure, so this one check covers setTime and every
    // get above.
    return U_FAILURE(status) ? std::string() : text;
}

}  // namespace admin
