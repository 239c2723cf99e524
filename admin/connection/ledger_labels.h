// How a coin-ledger line reads on the user page: its reason label, whether it raised
// or lowered the balance, and the row colour of each kind.
#pragma once

#include <cstdint>
#include <string_view>

namespace admin {

struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

struct LedgerReason {
    std::string_view label;  // empty for a kind without a label
    bool raise = true;
};

/// The reason of a ledger line by its kind as it came (exact decimal text: "07" or
/// " 7" match nothing). Kinds 14 to 20 lower the balance; every other kind, labelled
/// or not, counts as a raise.
LedgerReason LedgerReasonOf(std::string_view type);

inline constexpr Rgba kRaiseColour{22, 101, 109, 100};
inline constexpr Rgba kLowerColour{212, 60, 39, 100};
inline constexpr Rgba LedgerRowColour(bool raise) {
    return raise ? kRaiseColour : kLowerColour;
}

}  // namespace admin
