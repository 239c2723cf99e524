// A whole message on the wire, both ways, built from the envelope, the cipher
// and the framing.
//
//   server -> client: JSON envelope -> MD5Encryption -> framed at 4093
//   client -> server: JSON envelope -> framed at 509 (the error report at 4093)
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/fixed_string.h"
#include "protocol/net_message.h"

namespace protocol {

/// The payload of a server message. Without a pass phrase it frames the empty
/// text, which every receiver drops.
std::vector<std::uint8_t> EncodeServerMessage(const Net_Message& message);
/// Whether the server's frame holds `message` whole once enciphered: the Base64 of
/// its padded cipher text must fit 4093 bytes (an envelope of at most 3063 bytes).
/// A longer message would be cut by the framing and reach nobody readable.
bool FitsServerFrame(const Net_Message& message);
/// The payload of a client or console message, framed at `limit` bytes.
std::vector<std::uint8_t> EncodeClientMessage(const Net_Message& message,
                                              std::size_t limit = kCapacity512Limit);

/// What a client makes of a server payload: read at 4093, deciphered, parsed;
/// nothing when any step fails.
std::optional<Net_Message> DecodeServerPayload(std::span<const std::uint8_t> payload);

/// What the server makes of a client payload: read at 509 (or at 4093 when the
/// count is above 509 and the text is an error report, code 60), then dropped
/// unless it is valid UTF-8 and an envelope.
std::optional<Net_Message> DecodeClientPayload(std::span<const std::uint8_t> payload);

}  // namespace protocol
