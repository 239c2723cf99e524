// One connection of the load tool and where it stands in the phase being run.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/enet_transport.h"
#include "tools/wire_client/wire_client.h"

namespace tools::load {

/// The credentials of account number `k`: phone 0912 and k in seven digits, device
/// id "load-device-k". Runs that use the same numbers meet the same accounts.
struct Account {
    std::string phone;
    std::string deviceId;
};
Account AccountNumber(int k);

struct LoadConnection {
    LoadConnection(int number, const Account& account, const std::string& localAddress);

    int number;  // 0 .. connections - 1: orders the connection's requests in time
    Account account;
    std::unique_ptr<platform::EnetClientTransport> transport;
    std::unique_ptr<WireClient> client;
    std::string userId;  // from the first push part after a login

    // The phase being run.
    int step = 0;  // 0: nothing sent yet
    bool done = false;
    double startedAt = 0;
    std::int64_t sent = 0;
    std::deque<double> echoSentAt;  // replies come back in order on the reliable channel

    void startPhase() {
        step = 0;
        done = false;
        sent = 0;
        echoSentAt.clear();
    }
};

/// The source address of connection `number`: `perAddress` connections share one,
/// counting up from `first` (an IPv4 text); empty when the range runs out.
std::string SourceAddress(const std::string& first, int perAddress, int number);

}  // namespace tools::load
