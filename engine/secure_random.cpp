/*
 * Draws random bytes from OpenSSL for integers and hex text, all through fill(), which either
 * fills the whole buffer or aborts the process, so callers have no failure to check.
 */
#include <openssl/rand.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/random.h"
#include "engine/uniform_range.h"

namespace engine {

void SecureRandom::fill(void* out, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(out);
    while (size > 0) {
        // RAND_bytes takes an int count, so a larger request goes in pieces: 3,000,000,000 bytes
        // become 2,147,483,647 and then 852,516,353.
        const std::size_t chunk = size < static_cast<std::size_t>(INT_MAX) ? size : INT_MAX;
        if (RAND_bytes(bytes, static_cast<int>(chunk)) != 1) {
            std::fputs("fatal: the system's secure random source failed\n", stderr);
            std::abort();
        }
        bytes += chunk;
        size -= chunk;
    }
}

std::uint64_t SecureRandom::nextU64() {
    std::uint64_t value = 0;
    fill(&value, sizeof value);
    return value;
}

std::int64_t SecureRandom::range(std::int64_t minInclusive, std::int64_t maxExclusive) {
    return detail::uniformRange([] { return nextU64(); }, minInclusive, maxExclusive);
}

std::string SecureRandom::hex(std::size_t bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string raw(bytes, '\0');
    fill(raw.data(), raw.size());
    std::string text;
    text.reserve(bytes * 2);
    for (const char c : raw) {
        // A plain char may be signed, and shifting a negative one would index before kDigits; as
        // unsigned, 0xa7 gives 'a' then '7'.
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace engine
