// The time-out table of the pending actions: which handler of `ActionTimeouts` an
// expired entry runs, by the entry's exact action name.
#pragma once

#include "server/core/layer.h"

#include <string_view>

#include "server/core/rooms/room_links.h"

namespace server {

/// A time-out handler: one member of `ActionTimeouts`.
using ActionTimeoutHandler = void (ActionTimeouts::*)(const ActionData&);

/// The handler of this action name, or null: names that only expire ("a6.2F_A",
/// "a6.2F_C", "s6c", "s6r") and names no handler knows run nothing.
ActionTimeoutHandler TimeoutHandlerOf(std::string_view actionName);

}  // namespace server
