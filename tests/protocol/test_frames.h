// Frames built by hand, for payloads that no honest writer makes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace protocol::testing_support {

/// A 16-bit little-endian `count` followed by `bytes`, whether or not they agree.
inline std::vector<std::uint8_t> FrameDeclaring(std::size_t count, std::string_view bytes) {
    std::vector<std::uint8_t> payload(2 + bytes.size());
    payload[0] = static_cast<std::uint8_t>(count & 0xFFU);
    payload[1] = static_cast<std::uint8_t>((count >> 8) & 0xFFU);
    std::copy(bytes.begin(), bytes.end(), payload.begin() + 2);
    return payload;
}

}  // namespace protocol::testing_support
