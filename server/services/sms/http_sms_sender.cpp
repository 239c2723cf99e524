/*
 * Carries the sender interface over to an HTTP client: a ticket from send is the client's own, and
 * outcome both drives the calls and collects the result.
 */
#include "server/services/sms/http_sms_sender.h"

#include "server/services/sms/sms_request.h"

namespace sms {

SmsSender::Ticket HttpSmsSender::send(const server::SmsServiceSettings& settings,
                                      const std::string& phone, const std::string& code) {
    return http_.start(BuildRequest(settings, phone, code));
}

std::optional<int> HttpSmsSender::outcome(Ticket ticket) {
    http_.poll();
    const auto result = http_.take(ticket);
    if (!result)
        return std::nullopt;
    // A finished call without an answer becomes 0, which Delivered rejects.
    return result->answered ? static_cast<int>(result->status) : 0;
}

void HttpSmsSender::abandon(Ticket ticket) {
    http_.cancel(ticket);
}

}  // namespace sms
