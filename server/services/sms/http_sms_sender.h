// `HttpSmsSender`: the login codes go to the SMS web service over HTTP, through the
// client that never blocks the frame (platform/http_client.h). The request is the
// one sms_request.h lays out; neither the phone, the code nor the key is logged here.
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "platform/http_client.h"
#include "server/services/sms/sms_sender.h"

namespace sms {

class HttpSmsSender : public SmsSender {
  public:
    Ticket send(const server::SmsServiceSettings& settings, const std::string& phone,
                const std::string& code) override;
    std::optional<int> outcome(Ticket ticket) override;
    void abandon(Ticket ticket) override;

  private:
    platform::HttpClient http_;
};

}  // namespace sms
