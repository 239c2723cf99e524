// Choosing the server endpoint from the settings.
//
// With `connectToVPS` the host name `serverOnlineIP` is looked up (an international
// name is turned into its ASCII form first) and the first IPv4 address of the answer
// is used, else the first IPv6 address; without it `serverLocalIP` is used as it
// stands. The port is `serverPort` either way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/server_data.h"

namespace client {

struct ResolvedAddress {
    enum class Family { IPv4, IPv6, Other };
    Family family = Family::IPv4;
    std::string text;  // numeric form, e.g. "192.0.2.7" or "2001:db8::7"
};

/// The answer of one name lookup.
struct NameLookup {
    enum class Outcome {
        Answered,     // `addresses` holds the answer (possibly nothing)
        SocketError,  // the lookup could not reach an answer; `error` says why
        OtherError,   // anything else went wrong; `error` says what
    };
    Outcome outcome = Outcome::Answered;
    std::vector<ResolvedAddress> addresses;
    std::string error;
};

/// Looks a host name up; the default asks the system resolver (blocking).
using NameResolver = std::function<NameLookup(const std::string& host)>;
NameLookup ResolveWithSystem(const std::string& host);

struct Endpoint {
    std::string address;
    std::uint16_t port = 0;
};

/// The endpoint to connect to, or nothing with `errorLine` set to the line to log:
///   "No IP addresses resolved for domain: <host>"
///   "No suitable IP address (IPv4 or IPv6) found for domain: <host>"
///   "DNS resolution failed for domain <host>. Error: <message>"
///   "Unexpected error occurred while resolving domain <host>: <message>"
std::optional<Endpoint> ChooseEndpoint(const protocol::ServerData& settings,
                                       const NameResolver& resolve, std::string& errorLine);

}  // namespace client
