// The one shape of phone number that the SMS login accepts.
#pragma once

#include "server/services/layer.h"

#include <string_view>

namespace sms {

/// True for exactly 11 ASCII digits (a phone already passed through
/// `MyExtensions::PersianToEnglish`). Anything else is never sent to the SMS
/// service and never stored as a waiting code.
bool IsLoginPhone(std::string_view phone);

}  // namespace sms
