/*
 * Turns the server settings into one address and port. ChooseEndpoint either takes the local
 * address as it stands or runs a lookup, through the caller's resolver or ResolveWithSystem, and
 * picks from its answer by family. A lookup reports failure through its outcome and error text,
 * from which ChooseEndpoint builds the line to log.
 */
#include "client/net/endpoint.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace client {

NameLookup ResolveWithSystem(const std::string& host) {
    NameLookup lookup;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    // AI_IDN turns an international name into its ASCII form before the lookup.
    hints.ai_flags = AI_IDN;
    addrinfo* answer = nullptr;
    const int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &answer);
    // The outcome stays Answered with an empty list, so ChooseEndpoint reports that no addresses
    // were resolved rather than a failed lookup.
    if (status == EAI_NONAME || status == EAI_NODATA)
        return lookup;  // answered, with no address
    if (status != 0) {
        // Other codes, such as EAI_MEMORY, count as OtherError and get the "Unexpected error"
        // line.
        lookup.outcome = (status == EAI_AGAIN || status == EAI_FAIL || status == EAI_SYSTEM)
                             ? NameLookup::Outcome::SocketError
                             : NameLookup::Outcome::OtherError;
        lookup.error = ::gai_strerror(status);
        return lookup;
    }
    for (const addrinfo* entry = answer; entry != nullptr; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        ResolvedAddress address;
        if (entry->ai_family == AF_INET) {
            address.family = ResolvedAddress::Family::IPv4;
            ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr,
                        text, sizeof text);
        } else if (entry->ai_family == AF_INET6) {
            address.family = ResolvedAddress::Family::IPv6;
            ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr,
                        text, sizeof text);
        } else {
            // Kept with empty text: the list is then not empty, and a list of such entries alone
            // ends in the "No suitable IP address" line.
            address.family = ResolvedAddress::Family::Other;
        }
        address.text = text;
        lookup.addresses.push_back(std::move(address));
    }
    ::freeaddrinfo(answer);
    return lookup;
}

std::optional<Endpoint> ChooseEndpoint(const protocol::ServerData& settings,
                                       const NameResolver& resolve, std::string& errorLine) {
    // No lookup happens on this path, so it does not block and leaves errorLine untouched.
    if (!settings.connectToVPS)
        return Endpoint{settings.serverLocalIP, settings.serverPort};

    const std::string& host = settings.serverOnlineIP;
    const NameLookup lookup = resolve ? resolve(host) : ResolveWithSystem(host);
    switch (lookup.outcome) {
        case NameLookup::Outcome::SocketError:
            errorLine = "DNS resolution failed for domain " + host + ". Error: " + lookup.error;
            return std::nullopt;
        case NameLookup::Outcome::OtherError:
            errorLine =
                "Unexpected error occurred while resolving domain " + host + ": " + lookup.error;
            return std::nullopt;
        case NameLookup::Outcome::Answered:
            break;
    }
    if (lookup.addresses.empty()) {
        errorLine = "No IP addresses resolved for domain: " + host;
        return std::nullopt;
    }
    // Family is the outer loop, so preference beats answer order: for a list of IPv6, IPv4, IPv4,
    // the first pass skips entry one and returns entry two. The IPv6 pass runs only when no IPv4
    // entry exists.
    for (const auto family : {ResolvedAddress::Family::IPv4, ResolvedAddress::Family::IPv6}) {
        for (const auto& address : lookup.addresses) {
            if (address.family == family)
                return Endpoint{address.text, settings.serverPort};
        }
    }
    errorLine = "No suitable IP address (IPv4 or IPv6) found for domain: " + host;
    return std::nullopt;
}

}  // namespace client
