#include "protocol/cipher.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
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
    // Counts key changes, so each thread's kept contexts know when to start over.
    std::atomic<std::uint64_t> generation{0};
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

std::uint64_t BlockValue(const unsigned char* bytes) {
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, kBlockBytes);
    return value;
}

// What one thread keeps per key: a context for each direction, made with the key
// schedule once, and the blocks it enciphered lately. ECB enciphers every aligned
// block on its own, so a block seen before (the copies of one broadcast, the same
// seat list in the next message) is looked up instead of enciphered again.
class KeptCipher {
  public:
    static KeptCipher* ForThisThread() {
        thread_local std::unique_ptr<KeptCipher> kept;
        const CipherKey& key = TheKey();
        const std::uint64_t generation = key.generation.load();
        if (!key.isSet || TwoKeyTripleDesEcb() == nullptr)
            return nullptr;
        if (!kept || kept->generation_ != generation) {
            kept = std::make_unique<KeptCipher>();
            if (!kept->start(key.bytes.data(), generation))
                kept.reset();
        }
        return kept.get();
    }

    /// Enciphers whole blocks in place.
    bool encipher(std::vector<unsigned char>& blocks) {
        const std::size_t count = blocks.size() / kBlockBytes;
        misses_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            unsigned char* block = blocks.data() + i * kBlockBytes;
            const std::uint64_t plain = BlockValue(block);
            Entry& entry = table_[Slot(plain)];
            if (entry.filled && entry.plain == plain) {
                std::memcpy(block, &entry.cipher, kBlockBytes);
            } else {
                misses_.insert(misses_.end(), block, block + kBlockBytes);
                missAt_.push_back(i);
            }
        }
        if (!misses_.empty()) {
            std::vector<unsigned char> out(misses_.size());
            if (!run(encrypt_.get(), misses_.data(), misses_.size(), out.data()))
                return false;
            for (std::size_t m = 0; m < missAt_.size(); ++m) {
                unsigned char* block = blocks.data() + missAt_[m] * kBlockBytes;
                Entry& entry = table_[Slot(BlockValue(misses_.data() + m * kBlockBytes))];
                entry.filled = true;
                entry.plain = BlockValue(misses_.data() + m * kBlockBytes);
                std::memcpy(&entry.cipher, out.data() + m * kBlockBytes, kBlockBytes);
                std::memcpy(block, &entry.cipher, kBlockBytes);
            }
        }
        missAt_.clear();
        return true;
    }

    bool decipher(const unsigned char* input, std::size_t size, unsigned char* output) {
        return run(decrypt_.get(), input, size, output);
    }

  private:
    struct Entry {
        std::uint64_t plain = 0;
        std::uint64_t cipher = 0;
        bool filled = false;
    };
    static constexpr std::size_t kTableSlots = 1U << 14;

    static std::size_t Slot(std::uint64_t plain) {
        return static_cast<std::size_t>((plain * 0x9E3779B97F4A7C15ULL) >> 50) & (kTableSlots - 1);
    }

    bool start(const unsigned char* key, std::uint64_t generation) {
        generation_ = generation;
        table_.resize(kTableSlots);
        encrypt_.reset(EVP_CIPHER_CTX_new());
        decrypt_.reset(EVP_CIPHER_CTX_new());
        // Padding is done here, so each call is a pure function of whole blocks and
        // a context needs no new start between messages.
        return encrypt_ && decrypt_ &&
               EVP_CipherInit_ex2(encrypt_.get(), TwoKeyTripleDesEcb(), key, nullptr, 1, nullptr) ==
                   1 &&
               EVP_CipherInit_ex2(decrypt_.get(), TwoKeyTripleDesEcb(), key, nullptr, 0, nullptr) ==
                   1 &&
               EVP_CIPHER_CTX_set_padding(encrypt_.get(), 0) == 1 &&
               EVP_CIPHER_CTX_set_padding(decrypt_.get(), 0) == 1;
    }

    static bool run(EVP_CIPHER_CTX* context, const unsigned char* input, std::size_t size,
                    unsigned char* output) {
        int written = 0;
        return size <= static_cast<std::size_t>(INT_MAX) &&
               EVP_CipherUpdate(context, output, &written, input, static_cast<int>(size)) == 1 &&
               static_cast<std::size_t>(written) == size;
    }

    std::uint64_t generation_ = 0;
    ContextPtr encrypt_;
    ContextPtr decrypt_;
    std::vector<Entry> table_;
    std::vector<unsigned char> misses_;
    std::vector<std::size_t> missAt_;
};

// The text with PKCS7 padding, enciphered; nothing when no key is set or OpenSSL refuses.
std::optional<std::vector<unsigned char>> Encipher(std::string_view text) {
    KeptCipher* cipher = KeptCipher::ForThisThread();
    if (cipher == nullptr || text.size() > static_cast<std::size_t>(INT_MAX) - 16)
        return std::nullopt;
    const std::size_t padding = kBlockBytes - text.size() % kBlockBytes;
    std::vector<unsigned char> blocks(text.size() + padding, static_cast<unsigned char>(padding));
    std::copy(text.begin(), text.end(), blocks.begin());
    if (!cipher->encipher(blocks))
        return std::nullopt;
    return blocks;
}

// The deciphered whole blocks without their PKCS7 padding; nothing for a broken padding.
std::optional<std::string> Decipher(std::string_view blocks) {
    KeptCipher* cipher = KeptCipher::ForThisThread();
    if (cipher == nullptr || blocks.empty() || blocks.size() % kBlockBytes != 0)
        return std::nullopt;
    std::string plain(blocks.size(), '\0');
    if (!cipher->decipher(reinterpret_cast<const unsigned char*>(blocks.data()), blocks.size(),
                          reinterpret_cast<unsigned char*>(plain.data())))
        return std::nullopt;
    const auto padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > kBlockBytes)
        return std::nullopt;
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain[i]) != padding)
            return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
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
    ++key.generation;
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
    const auto cipherText = Encipher(text);
    return cipherText ? ToBase64(*cipherText) : std::string();
}

std::optional<std::string> data::MD5Decryption(std::string_view text) {
    const auto cipherText = FromBase64(text);
    if (!cipherText || cipherText->size() % kBlockBytes != 0) {
        return std::nullopt;
    }
    auto plain = Decipher(*cipherText);
    if (!plain) {
        return std::nullopt;
    }
    std::string result = std::move(*plain);
    // A wrong key passes the padding check now and then; its output is almost never
    // UTF-8, and a text that is not UTF-8 is no message either way.
    if (!IsValidUtf8(result)) {
        return std::nullopt;
    }
    return result;
}

}  // namespace protocol
