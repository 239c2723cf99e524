// Reading the fields of the server's texts.
//
// Replies are fields joined by separators. A reply whose fields do not read is
// dropped whole, so each reader first reads every field it needs with these and
// changes the client state only when all of them read. Numbers go through the
// protocol's one strict parser, the same the server reads requests with.
#pragma once

#include "protocol/fields.h"
#include "protocol/numbers.h"

namespace client {

using protocol::ParseInt32;
using protocol::ParseInt32List;
using protocol::ParseInt64;
using protocol::SplitFields;

}  // namespace client
