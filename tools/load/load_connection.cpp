/*
 * Builds a load connection with its account and works out the loopback source address it should
 * use.
 */
#include "tools/load/load_connection.h"

#include <arpa/inet.h>

#include <cstdio>

namespace tools::load {

Account AccountNumber(int k) {
    char phone[16];
    // The buffer holds any int: four digits, at most eleven characters and the terminator.
    std::snprintf(phone, sizeof phone, "0912%07d", k);
    return {phone, "load-device-" + std::to_string(k)};
}

// The client works on the transport, so the transport has to be created first.
LoadConnection::LoadConnection(int number_, const Account& account_,
                               const std::string& localAddress)
    : number(number_),
      account(account_),
      transport(std::make_unique<platform::EnetClientTransport>(localAddress)),
      client(std::make_unique<WireClient>(*transport)) {}

std::string SourceAddress(const std::string& first, int perAddress, int number) {
    in_addr address{};
    if (inet_pton(AF_INET, first.c_str(), &address) != 1)
        return {};
    const std::uint32_t base = ntohl(address.s_addr);
    // With 64 connections per address, connection 130 gets the first address plus 2. The sum needs
    // host byte order to carry between octets.
    const std::uint32_t next = base + static_cast<std::uint32_t>(number / perAddress);
    // Stay inside 127.0.0.0/8 and off its broadcast address.
    if ((next >> 24) != (base >> 24) || (next & 0xFF) == 0xFF)
        return {};
    address.s_addr = htonl(next);
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address, text, sizeof text) != nullptr ? text : std::string();
}

}  // namespace tools::load
