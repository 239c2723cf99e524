/*
 * Turns second counts, prices and typed codes into the texts the lobby shows or sends, and paces
 * the scenes' ticks. Apart from the tick, which advances its own deadline, nothing here keeps
 * state.
 */
#include "client/lobby/common/lobby_texts.h"

#include <cmath>
#include <cstdio>

#include "protocol/my_extensions.h"
#include "protocol/numbers.h"
#include "ui/utf8.h"

namespace lobby {

namespace {

// Two digits are a minimum: 100 prints as "100". The buffer holds the longest 64-bit number with
// its sign.
std::string twoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

}  // namespace

bool SceneTick::step(double now) {
    if (now < nextTime)
        return false;
    // Adding the interval instead of restarting from now keeps missed ticks: at 3.5 s with
    // interval 1 and nextTime 0, four frames in a row tick before nextTime reaches 4.
    nextTime += interval;
    return true;
}

std::string WaitClockText(std::int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    // Minutes are not cut at an hour, so 3725 s reads 62:05.
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string DailyGiftCountdownText(std::int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    return std::to_string(seconds / 3600) + " ساعت " + std::to_string(seconds % 3600 / 60) +
           " دقیقه ";
}

std::string OfferCountdownText(std::int64_t seconds) {
    if (seconds <= 0)
        return "00:00:00";
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds % 86400 / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    return twoDigits(days) + " روز " + twoDigits(hours) + " ساعت " + twoDigits(minutes) +
           " دقیقه " + twoDigits(seconds % 60) + " ثانیه ";
}

std::string WheelCountdownText(std::int64_t seconds) {
    // A C++ remainder keeps the sign of its dividend, hence the second modulo: -1 becomes 86399
    // and reads 23:59:59.
    const std::int64_t inDay = ((seconds % 86400) + 86400) % 86400;
    return twoDigits(inDay / 3600) + ":" + twoDigits(inDay % 3600 / 60) + ":" +
           twoDigits(inDay % 60);
}

std::string DiscountPercent(std::string_view priceBuy, std::string_view priceBig) {
    const auto buy = protocol::ParseInt32(priceBuy);
    const auto big = protocol::ParseInt32(priceBig);
    if (!buy || !big || *big == 0)
        return "0";
    // The product in integers, the quotient in floating point, as the catalogue did.
    const double share = static_cast<double>(std::int64_t{*buy} * 100) / static_cast<double>(*big);
    // Flooring the share rounds the discount up: 2 against 3 gives 66.67, then 66, so 34.
    return std::to_string(100 - static_cast<std::int64_t>(std::floor(share)));
}

std::string NormaliseTypedCode(std::string_view typed, std::size_t longest) {
    std::string kept;
    for (const char c : MyExtensions::PersianToEnglish(typed)) {
        // Checking single bytes cannot split a UTF-8 character, since its multi-byte forms contain
        // no ASCII bytes.
        if (c == ',' || c == '|' || c == '$' || c == ';' || c == ' ' || c == '\t' || c == '\n')
            continue;
        kept.push_back(c);
    }
    // Length is measured after the removal, and a code that is too long is refused, not cut.
    if (kept.empty() || ui::utf8Length(kept) > longest)
        return {};
    return kept;
}

}  // namespace lobby
