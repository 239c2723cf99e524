// `MongoHello`: the hello after a connect, code 47. Declared here, defined with the rooms it
// reads (server/core/mongo_hello.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/host/network_connection.h"
#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_store.h"

class MongoHello : public virtual MongoStore, public virtual MongoAccounts {
  public:
    // --- The hello after a connect (mongo_hello.cpp).

    /// Code 47 (the dispatcher lets it through only for the connection's own account):
    /// the account is online on `connection`; in every running match its seat in play
    /// is connected again, and a seat that is out becomes left with code 15 once.
    void sayhelloToServer(const std::string& userId, const server::NetworkConnection& connection);
};
