// Which field of a request names the account that sends it.
//
// Once a connection is bound to an account by a verified login, the dispatcher
// drops every request whose user-id field names another account. This table says,
// per code, which ","-separated field of the data holds that user id. Codes
// without a row carry no user id of their own sender.
#pragma once

#include <cstdint>
#include <optional>

namespace server {

/// The 0-based index of the sender's user-id field in the data of `code`, if it has one.
std::optional<int> SenderUserIdField(std::int32_t code);

}  // namespace server
