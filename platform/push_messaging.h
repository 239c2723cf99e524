// Push messaging: the service that hands the client a device token and delivers
// messages sent to it.
//
// The home scene registers its two handlers on every visit; a token goes to the
// server (code 66) and a message's "click_action" is opened as a web address. The
// desktop has no push service: it registers, and never has a token or a message.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

struct PushMessage {
    std::map<std::string, std::string> data;
};

class PushMessaging {
  public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~PushMessaging() = default;
    /// Replaces the handlers; false when the service refuses the registration.
    virtual bool Register(TokenHandler onToken, MessageHandler onMessage) = 0;
};

/// No service: every registration succeeds and nothing ever arrives.
class DesktopPushMessaging final : public PushMessaging {
  public:
    bool Register(TokenHandler, MessageHandler) override { return true; }
};

}  // namespace platform
