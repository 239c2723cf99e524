// The delivery of login codes to the SMS service, as the lobby's code-3 handler uses it.
//
// `send` hands one code over and returns at once; the routine that waits for it
// calls `outcome` once a frame until the call has finished, and gives it up with
// `abandon` when its deadline passes first. Nothing here may block the frame.
//
// Two implementations: the HTTP call to the service (http_sms_sender.h), which the
// server uses, and a frame-time fake in the tests' server harness, which records
// what was sent and answers in a later frame on the fake clock.
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "server/host/server_settings.h"

namespace sms {

class SmsSender {
  public:
    using Ticket = std::uint64_t;

    virtual ~SmsSender() = default;

    /// Starts the call that delivers `code` to `phone` (11 ASCII digits) through the
    /// service `settings` names.
    virtual Ticket send(const server::SmsServiceSettings& settings, const std::string& phone,
                        const std::string& code) = 0;
    /// Moves the calls on. Once the call of `ticket` has finished: the service's
    /// status (0 when no answer came, also for a call that could not be started);
    /// reported once. Nothing while the call runs.
    virtual std::optional<int> outcome(Ticket ticket) = 0;
    /// Gives up a call that is still under way; it will report no outcome.
    virtual void abandon(Ticket ticket) = 0;
};

/// Only a 2xx status counts as delivered.
inline bool Delivered(int status) {
    return status >= 200 && status < 300;
}

}  // namespace sms
