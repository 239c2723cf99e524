/*
 * Holds the lucky wheel's rules: when a spin is free, which slot is drawn, the angles that bring
 * it into place, and what the server credited, found by comparing the account before and after.
 */
#include "client/lobby/common/wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "protocol/numbers.h"

namespace lobby {

namespace {

// A slot's type: 1 pays coins, 2 VIP days.
constexpr int kWheelCoins = 1;

}  // namespace

// An unreadable server time counts as 0 and gives no free spin, unless the wheel date is empty or
// "0".
bool FreeSpinIsDue(const std::string& wheelDate, const std::string& serverUnixTime) {
    if (wheelDate.empty() || wheelDate == "0")
        return true;
    const std::int64_t now = protocol::ParseInt64(serverUnixTime).value_or(0);
    return now != 0 && now > protocol::ParseInt64(wheelDate).value_or(0);
}

int DrawWheelSlot(engine::Random& random) {
    // The first draw only picks the band; 4 leads to the higher slots.
    const auto band = random.range(1, 5);
    if (band == 4)
        return static_cast<int>(random.range(6, 9));
    return static_cast<int>(random.range(1, 5));
}

double WheelSpinTarget(double turns, double angleOfGift, int slot, double startAngle) {
    // With 5 turns, 40 degrees a slot, slot 3 and start 30: 1800 + 120 - 30 = 1890.
    return turns * 360 + angleOfGift * slot - startAngle;
}

double WheelLabelAngle(int index, double angleOfGift, double wheelAngle) {
    const double angle = std::fmod(angleOfGift * (index + 1) - wheelAngle, 360.0);
    // fmod can return a negative angle; -50 becomes 310.
    return angle < 0 ? angle + 360 : angle;
}

int CreditedByServer(int type, const MoneyFields& before, const MoneyFields& after,
                     std::int64_t now) {
    if (type == kWheelCoins) {
        const auto was = protocol::ParseInt64(before.coin), is = protocol::ParseInt64(after.coin);
        return was && is && *is > *was ? static_cast<int>(*is - *was) : 0;
    }
    const auto end = protocol::ParseInt64(after.vipDate);
    if (after.vip != 1 || !end)
        return 0;
    const auto oldEnd = protocol::ParseInt64(before.vipDate);
    // Days count from the later of the old end and now, so an expired subscription adds no past
    // days.
    const std::int64_t from = oldEnd ? std::max(*oldEnd, now) : now;
    // Rounding to whole days absorbs small clock differences: 2.99 gives 3.
    const auto days = std::llround(static_cast<double>(*end - from) / 86400.0);
    return days > 0 ? static_cast<int>(days) : 0;
}

std::string CreditedText(int type, int amount) {
    return "جایزه شما: " + std::to_string(amount) + (type == kWheelCoins ? " سکه" : " روز اشتراک");
}

}  // namespace lobby
