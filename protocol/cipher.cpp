#include "protocol/cipher.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include <openssl/evp.h>

#include "protocol/fixed_string.h"

namespace protocol {
namespace {

constexpr std::size_t kKeyBytes = 16;  // two DES keys; the third is the first again
constexpr std::size_t kBlockBytes = 8;

struct CipherKey {
    bool isSet = false;
    std::array<unsigned char, kKeyBytes> bytes{};
};

CipherKey& TheKey() {
    static CipherKey key;
    return key;
}

struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Two-key TripleDES in ECB mode (K1, K2, K1), fetched once from the default provider.
const EVP_CIPHER* TwoKeyTripleDesEcb() {
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(
        EVP_CIPHER_fetch(nullptr, "DES-EDE-ECB", nullptr));
    return cipher.get();
}

// One whole pass of the cipher over `input`; nothing when OpenSSL refuses, which on
// deciphering includes a broken PKCS7 padding.
std::optional<std::vector<unsigned char>> RunCipher(std::string_view input, bool encrypt) {
    const EVP_CIPHER* cipher = TwoKeyTripleDesEcb();
    const CipherKey& key = TheKey();
    if (cipher == nullptr || !key.isSet || input.size() > static_cast<std::size_t>(INT_MAX) - 16) {
        return std::nullopt;
    }
    const ContextPtr context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex2(context.get(), cipher, key.bytes.data(), nullptr,
                                       encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    std::vector<unsigned char> output(input.size() + kBlockBytes);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return output;
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    // EVP_EncodeBlock writes standard Base64 with "=" padding, no line breaks, and a
    // terminating NUL that is not part of the text.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

int Base64Value(char ch) {
    if (ch >= 'A' && ch <= 'Z')
        return ch - 'A';
    if (ch >= 'a' && ch <= 'z')
        return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9')
        return ch - '0' + 52;
    if (ch == '+')
        return 62;
    if (ch == '/')
        return 63;
    return -1;
}

// Strict standard Base64: whole groups of four, only the alphabet, at most two "="
// and only at the end, and no stray bits under the padding. EVP_DecodeBlock alone
// would skip blanks and keep the padding's zero bytes, so the text is checked first
// and the real length is computed here.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view body = text.substr(0, text.size() - padding);
    for (const char ch : body) {
        if (Base64Value(ch) < 0) {
            return std::nullopt;
        }
    }
    const int last = Base64Value(body.back());
    if ((padding == 1 && (last & 0x03) != 0) || (padding == 2 && (last & 0x0F) != 0)) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0 || static_cast<std::size_t>(length) != bytes.size()) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

void data::SetPassPhrase(std::string_view passPhrase) {
    CipherKey& key = TheKey();
    key.isSet = false;
    if (passPhrase.empty()) {
        return;  // an empty phrase clears the key: nothing is enciphered any more
    }
    unsigned int digestLength = 0;
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), key.bytes.data(), &digestLength, EVP_md5(),
                   nullptr) == 1 &&
        digestLength == kKeyBytes) {
        key.isSet = true;
    }
}

bool data::HasPassPhrase() {
    return TheKey().isSet;
}

std::string data::MD5Encryption(std::string_view text) {
    const auto cipherText = RunCipher(text, /*encrypt=*/true);
    return cipherText ? ToBase64(*cipherText) : std::string();
}

std::optional<std::string> data::MD5Decryption(std::string_view text) {
    const auto cipherText = FromBase64(text);
    if (!cipherText || cipherText->size() % kBlockBytes != 0) {
        return std::nullopt;
    }
    const auto plain = RunCipher(*cipherText, /*encrypt=*/false);
    if (!plain) {
        return std::nullopt;
    }
    std::string result(plain->begin(), plain->end());
    // A wrong key passes the padding check now and then; its output is almost never
    // UTF-8, and a text that is not UTF-8 is no message either way.
    if (!IsValidUtf8(result)) {
        return std::nullopt;
    }
    return result;
}

}  // namespace protocol
