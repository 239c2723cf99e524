// The login codes the server sent to the tool's own SMS stand-in, by phone.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "tools/sms_standin/sms_standin.h"

namespace tools::load {

class CodeBook {
  public:
    explicit CodeBook(const SmsStandin& standin) : standin_(standin) {}
    /// The last code sent to `phone` (0912...), or nothing yet. Safe from any thread.
    std::optional<std::string> codeFor(const std::string& phone);

  private:
    const SmsStandin& standin_;
    std::mutex mutex_;
    std::size_t seen_ = 0;
    std::unordered_map<std::string, std::string> codes_;
};

}  // namespace tools::load
