// The envelope as JSON text.
//
// Written in exactly one shape, with no whitespace and the keys in this order:
//   {"oprator":59,"handler":0,"data":"17"}
//   {"oprator":73,"handler":0,"data":null}
// Inside the data text only `"`, `\` and control characters are escaped (as
// standard JSON); every other character, Persian included, is written as itself,
// so a text without those characters is byte-identical to the plain shape.
//
// Reading uses a real JSON parser without exceptions: anything that is not an
// object with an integer "oprator" (32-bit), an integer "handler" (0-255) and a
// string or null "data" is no envelope. Missing keys read as the defaults
// (0, 0, null); keys of other names are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/net_message.h"

namespace protocol {

/// The JSON text of `message`, in the one shape above.
std::string WriteEnvelope(const Net_Message& message);
/// The envelope in `text`, or nothing for an empty text, text that is not JSON
/// (invalid UTF-8 included) or JSON that is not an envelope. Never throws.
std::optional<Net_Message> ReadEnvelope(std::string_view text);

}  // namespace protocol
