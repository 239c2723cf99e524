// The server's memory of the SMS login per phone: when the service was last called
// for it and how many wrong codes were tried against its waiting code.
//
// It guards the two costs of the login: the SMS service is called at most once per
// phone per minute, and a waiting code survives at most five wrong tries (a four-digit
// code would otherwise fall to a patient guesser). The memory is the process's own
// and starts empty with every server start.
#pragma once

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

    /// True when the service may be called for `phone` at Unix time `now`.
    bool mayCall(const std::string& phone, std::int64_t now) const;
    /// Notes a call of the service for `phone` at `now`.
    void noteCall(const std::string& phone, std::int64_t now);

    /// Counts one wrong try against the phone's waiting code; true when this was the
    /// last one allowed (the caller then removes the code).
    bool noteWrongTry(const std::string& phone);
    /// Forgets the wrong tries (a new code was issued, or the code was used or removed).
    void forgetTries(const std::string& phone);
    int wrongTries(const std::string& phone) const;

  private:
    static constexpr std::size_t kPruneAbove = 4096;
    std::unordered_map<std::string, std::int64_t> lastCall_;
    std::unordered_map<std::string, int> wrongTries_;
};

}  // namespace sms
