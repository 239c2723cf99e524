/*
 * Delivers a code as an HTTP call that is started, polled through outcome and possibly given up.
 * The log gets the status alone, not the phone or the code.
 */
#include "server/services/sms/sms_sender.h"

#include "engine/log.h"
#include "server/services/sms/sms_request.h"

namespace sms {

SmsSender::Ticket SmsSender::send(const server::SmsServiceSettings& settings,
                                  const std::string& phone, const std::string& code) {
    return http_.start(BuildRequest(settings, phone, code));
}

std::optional<bool> SmsSender::outcome(Ticket ticket) {
    // Polling comes before take, so a call that finishes now is reported now.
    http_.poll();
    const auto result = http_.take(ticket);
    if (!result)
        return std::nullopt;
    engine::logLine("Status Code: " + std::to_string(result->status));
    return result->succeeded();
}

void SmsSender::abandon(Ticket ticket) {
    http_.cancel(ticket);
    engine::logLine("Status Code: 0");
}

}  // namespace sms
