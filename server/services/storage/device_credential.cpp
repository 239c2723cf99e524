/*
 * Turns a device id into its stored digest text and recognises that form again. Both functions
 * share the prefix and the lowercase hex alphabet, so a change to one needs the same change in the
 * other.
 */
#include "server/services/storage/device_credential.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {

constexpr std::string_view kDigestPrefix = "sha256:";
constexpr std::size_t kDigestHexLength = 64;

}  // namespace

std::string DeviceCredentialDigest(std::string_view deviceId) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(deviceId.data(), deviceId.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(kDigestPrefix);
    // Each byte gives two characters, high half first: 0xaf becomes "af". The 32 bytes of SHA-256
    // thus fill the 64 places.
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0f]);
    }
    return text;
}

bool IsDeviceCredentialDigest(std::string_view stored) {
    if (stored.size() != kDigestPrefix.size() + kDigestHexLength ||
        !stored.starts_with(kDigestPrefix))
        return false;
    // Uppercase hex is refused, because the digest function does not write it.
    for (const char c : stored.substr(kDigestPrefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}
