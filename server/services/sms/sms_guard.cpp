#include "server/services/sms/sms_guard.h"

namespace sms {

bool SmsGuard::mayCall(const std::string& phone, std::int64_t now) const {
    const auto it = lastCall_.find(phone);
    return it == lastCall_.end() || now - it->second >= kSecondsBetweenCalls;
}

void SmsGuard::noteCall(const std::string& phone, std::int64_t now) {
    // Calls older than the pause no longer matter; dropping them keeps the memory small.
    if (lastCall_.size() >= kPruneAbove) {
        std::erase_if(lastCall_, [now](const auto& entry) {
            return now - entry.second >= kSecondsBetweenCalls;
        });
    }
    lastCall_[phone] = now;
}

}  // namespace sms
