#include "server/services/admin/admin_token.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace admin {
namespace {

using Digest = std::array<unsigned char, 32>;

Digest Sha256(std::string_view text) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("SHA-256 is not available");
    return digest;
}

}  // namespace

bool AdminTokenMatches(std::string_view stored, std::string_view given) {
    // Both digests are computed whatever the stored token is, so a refusal for a
    // short stored token takes as long as a comparison.
    const Digest expected = Sha256(stored);
    const Digest offered = Sha256(given);
    const bool same = CRYPTO_memcmp(expected.data(), offered.data(), expected.size()) == 0;
    return same && stored.size() >= kMinimumTokenLength;
}

}  // namespace admin
