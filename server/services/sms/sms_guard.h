// The limits of the SMS login per phone.
//
// They guard its two costs: the SMS service is called at most once per phone per
// minute (the process's own memory of the calls, empty after a start), and a waiting
// code survives at most five wrong tries (a four-digit code would otherwise fall to
// a patient guesser). The tries are counted in the waiting code's stored record, so
// a restart does not give a guesser five more.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace sms {

class SmsGuard {
  public:
    /// Seconds that must pass between two calls of the service for one phone.
    static constexpr std::int64_t kSecondsBetweenCalls = 60;
    /// Wrong tries after which a waiting code is removed.
    static constexpr int kWrongTriesAllowed = 5;
    /// True when a code that has now had `wrongTries` wrong tries must be removed.
    static bool UsedUp(int wrongTries) { return wrongTries >= kWrongTriesAllowed; }

    /// True when the service may be called for `phone` at Unix time `now`.
    bool mayCall(const std::string& phone, std::int64_t now) const;
    /// Notes a call of the service for `phone` at `now`.
    void noteCall(const std::string& phone, std::int64_t now);

  private:
    static constexpr std::size_t kPruneAbove = 4096;
    std::unordered_map<std::string, std::int64_t> lastCall_;
};

}  // namespace sms
