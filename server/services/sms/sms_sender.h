// Sends login codes through the SMS web service without ever blocking the frame.
//
// `send` queues the HTTP call and returns at once; the routine that waits for it
// calls `outcome` once a frame, which moves every call on and reports a finished
// one. The only log line is "Status Code: " with the service's answer (0 when none
// came): never the phone, the code or the key.
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "platform/http_client.h"
#include "server/host/server_settings.h"

namespace sms {

class SmsSender {
  public:
    using Ticket = platform::HttpClient::RequestId;

    /// Queues the call that delivers `code` to `phone` (11 ASCII digits).
    Ticket send(const server::SmsServiceSettings& settings, const std::string& phone,
                const std::string& code);
    /// Moves the calls on. Once the call of `ticket` has finished: true when the
    /// service took the message (a 2xx answer), false otherwise; reported once.
    std::optional<bool> outcome(Ticket ticket);
    /// Gives up a call that is still under way (logged as "Status Code: 0"); it will
    /// report no outcome.
    void abandon(Ticket ticket);
    /// Calls still under way.
    std::size_t running() const { return http_.running(); }

  private:
    platform::HttpClient http_;
};

}  // namespace sms
