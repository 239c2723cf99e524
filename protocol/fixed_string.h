// The framing unit: a 16-bit little-endian byte count, then that many bytes of
// UTF-8 text, nothing after. The capacity belongs to writer and reader:
//  - 512 capacity: at most 509 bytes (what clients write and the server reads);
//  - 4096 capacity: at most 4093 bytes (what the server writes and clients read;
//    also the player's error report, code 60, which the server reads at 4096).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

inline constexpr std::size_t kCapacity512Limit = 509;
inline constexpr std::size_t kCapacity4096Limit = 4093;

/// The longest prefix of `text` of at most `maxBytes` bytes that ends on a
/// character boundary (a UTF-8 lead byte is never split from its continuation).
std::string_view CutAtCharBoundary(std::string_view text, std::size_t maxBytes);

/// Count and bytes of `text`, cut to `limit` bytes at a character boundary
/// (and never past the 65535 bytes that the count field can hold).
std::vector<std::uint8_t> WriteFixedString(std::string_view text, std::size_t limit);

/// The text of a framed payload. A count above `limit`, or one that claims more
/// bytes than the payload holds, or a payload shorter than the count field, reads
/// as the empty text. Bytes after the counted text are ignored.
std::string ReadFixedString(std::span<const std::uint8_t> payload, std::size_t limit);

/// The count field alone (0 when the payload is shorter than two bytes).
std::size_t PeekFixedStringCount(std::span<const std::uint8_t> payload);

/// True when `text` is well-formed UTF-8 (no overlongs, surrogates or values
/// past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace protocol
