// `MongoMessages`: player texts, code 68 (mongo_messages.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/host/network_connection.h"
#include "server/services/storage/mongo_store.h"

class MongoMessages : public virtual MongoStore {
  public:
    // --- Player texts, code 68 (mongo_messages.cpp).

    /// Sends `text` to the user's live connection; offline or unknown users get nothing.
    void setNewMessageUserID(const std::string& text, const std::string& userID);
    /// Sends `text` to `connection`.
    void SetNewMessageNc(const std::string& text, const server::NetworkConnection& connection);
};
