// Deciphering: any bytes as a received cipher text, under a fixed test phrase.
// Whatever deciphers must be UTF-8 and must encipher back to the same text (Base64
// is read strictly, so each cipher text has one spelling).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "protocol/cipher.h"
#include "protocol/fixed_string.h"

namespace {

constexpr const char* kFuzzPassPhrase = "FuzzPhrase0123456789ab";

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    protocol::data::SetPassPhrase(kFuzzPassPhrase);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view cipherText(reinterpret_cast<const char*>(bytes), size);
    if (const auto plain = protocol::data::MD5Decryption(cipherText)) {
        Require(protocol::IsValidUtf8(*plain));
        Require(protocol::data::MD5Encryption(*plain) == cipherText);
    }
    return 0;
}
