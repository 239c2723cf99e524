// Where the rules of a match send what they tell one player.
#pragma once

#include "server/core/layer.h"

#include <string>

#include "protocol/net_message.h"

namespace server {

class MatchOutbox {
  public:
    virtual ~MatchOutbox() = default;
    /// Sends `message` to the live connection of the account `userId`; an account that
    /// is offline gets nothing.
    virtual void SendToUser(const std::string& userId, const protocol::Net_Message& message) = 0;
};

}  // namespace server
