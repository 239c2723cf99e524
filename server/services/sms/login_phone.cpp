/*
 * Checks the length first, then compares characters with '0' to '9', independent of locale.
 */
#include "server/services/sms/login_phone.h"

namespace sms {

bool IsLoginPhone(std::string_view phone) {
    if (phone.size() != 11)
        return false;
    for (const char c : phone) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

}  // namespace sms
