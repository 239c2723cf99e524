// The clock and price texts of the lobby scenes, and the rule by which their
// once-a-second (or once-every-n-seconds) ticks fall.
//
// Pure functions of their inputs, so every scene shows a number the same way and
// tests read them without a scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lobby {

/// The tick of a lobby scene: every frame whose application clock has reached
/// `nextTime`, `nextTime` grows by `interval` and one tick falls (at most one a
/// frame, so a scene opened late catches up one step per frame).
struct SceneTick {
    int interval = 1;
    double nextTime = 0;
    /// True when a tick falls in the frame whose clock reads `now`.
    bool step(double now);
};

/// A waiting clock: minutes, ":", seconds, each with two digits (75 s reads 01:15).
std::string WaitClockText(std::int64_t seconds);

/// The daily gift's countdown: "H ساعت M دقیقه " in whole hours and minutes, no
/// leading zeros and no seconds (3725 s reads "1 ساعت 2 دقیقه ").
std::string DailyGiftCountdownText(std::int64_t seconds);

/// The offer's time left: "00:00:00" at 0 or below; else days, hours, minutes and
/// seconds, each with at least two digits and its unit word.
std::string OfferCountdownText(std::int64_t seconds);

/// The wheel's countdown: hours, minutes and seconds of `seconds` modulo a day, two
/// digits each, joined by ":" (5 h 3 min 9 s reads 05:03:09).
std::string WheelCountdownText(std::int64_t seconds);

/// The discount percent of a price: 100 - floor(buy * 100 / big), "0" when `big` is 0
/// or either price does not read; negative when the price went up.
std::string DiscountPercent(std::string_view priceBuy, std::string_view priceBig);

/// A code the player typed, made ready to send: Persian digits become ASCII, the
/// separators of the server's texts and the spaces are removed. Empty when the
/// result is empty or longer than `longest` characters.
std::string NormaliseTypedCode(std::string_view typed, std::size_t longest);

}  // namespace lobby
