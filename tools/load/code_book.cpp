#include "tools/load/code_book.h"

namespace tools::load {

std::optional<std::string> CodeBook::codeFor(const std::string& phone) {
    std::lock_guard lock(mutex_);
    for (const ReceivedSms& sms : standin_.receivedSince(seen_)) {
        ++seen_;
        // The service is sent "+98" and the number without its leading 0.
        if (sms.recipient.rfind("+98", 0) == 0)
            codes_["0" + sms.recipient.substr(3)] = sms.code;
    }
    const auto found = codes_.find(phone);
    if (found == codes_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace tools::load
