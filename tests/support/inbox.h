// Everything one test client has received, kept in arrival order so a test can ask
// for the messages of one code after the fact.
#pragma once

#include <vector>

#include "protocol/net_message.h"
#include "tests/support/server_harness.h"

namespace testing_support {

struct Inbox {
    std::vector<protocol::Net_Message> inbox;

    /// Takes in what `client` has received since the last call (none: nothing).
    const std::vector<protocol::Net_Message>& pumpFrom(TestClient* client) {
        if (client)
            for (auto& m : client->receive())
                inbox.push_back(std::move(m));
        return inbox;
    }
    /// The messages with this code, in arrival order.
    std::vector<protocol::Net_Message> withCodeFrom(TestClient* client, int oprator) {
        std::vector<protocol::Net_Message> out;
        for (const auto& m : pumpFrom(client))
            if (m.oprator == oprator)
                out.push_back(m);
        return out;
    }
    /// The codes received, in arrival order.
    std::vector<int> codesFrom(TestClient* client) {
        std::vector<int> out;
        for (const auto& m : pumpFrom(client))
            out.push_back(m.oprator);
        return out;
    }
    void clearFrom(TestClient* client) {
        pumpFrom(client);
        inbox.clear();
    }
};

}  // namespace testing_support
