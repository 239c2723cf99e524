// Reading the fields of a request's data text: fields joined by ",", numbers as
// decimal text. Every handler that splits or converts goes through here, so that a
// short or malformed request ends the handler the same way everywhere.
#pragma once

#include "server/host/layer.h"

#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace server {

using protocol::SplitFields;

/// A whole decimal number (optional leading '-', ASCII digits only, no spaces), or nothing.
inline std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return protocol::ParseInt64(text);
}
using protocol::ParseInt32;

}  // namespace server
