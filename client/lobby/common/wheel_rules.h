// The lucky wheel's rules that the home scene's sign and the wheel scene share, and
// the draw and the angles of a spin, as pure functions.
#pragma once

#include <cstdint>
#include <string>

#include "engine/random.h"

namespace lobby {

/// A free spin is due when no next-spin time is set ("" or "0") or the server clock
/// has passed it; a clock still at "0" makes a set time not due.
bool FreeSpinIsDue(const std::string& wheelDate, const std::string& serverUnixTime);

/// The slot (1-based) a spin wins: one draw of 1 to 4 picks the band, a second the
/// slot in it: 1 to 4 three times in four, 6 to 8 otherwise. Slot 5 is never won.
int DrawWheelSlot(engine::Random& random);

/// How far a spin turns from `startAngle` to stop with slot `slot` under the pointer,
/// after `turns` full turns: turns x 360 + angleOfGift x slot - startAngle.
double WheelSpinTarget(double turns, double angleOfGift, int slot, double startAngle);

/// Where the label of slot index `index` (0-based) stands, in degrees clockwise from
/// the pointer at the top, while the wheel has turned `wheelAngle` degrees: the
/// labels run clockwise one slot apart, slot 1 one slot right of the pointer, so the
/// angle a spin stops at brings the slot it won to the top.
double WheelLabelAngle(int index, double angleOfGift, double wheelAngle);

/// The money fields of the account as the server's money text sets them.
struct MoneyFields {
    std::string coin;
    int vip = 0;
    std::string vipDate;
};

/// What the server added for a wheel prize of `type`, read from the money fields
/// before and after its reply: coins for type 1; for type 2 whole VIP days, counted
/// as the server counts them, from the later of the old end and the clock `now`. 0 when
/// nothing of that kind was added (or a field does not read).
int CreditedByServer(int type, const MoneyFields& before, const MoneyFields& after,
                     std::int64_t now);

/// The line that names what was credited: "جایزه شما: 500 سکه", or with
/// "روز اشتراک" for VIP days.
std::string CreditedText(int type, int amount);

}  // namespace lobby
