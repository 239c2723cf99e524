// The cipher of every server-to-client text (class `data`).
//
// Key: the 16-byte MD5 digest of the UTF-8 pass phrase, used as a two-key
// TripleDES key (bytes 0-7 are keys 1 and 3, bytes 8-15 key 2). TripleDES-ECB
// with PKCS7 padding, then standard Base64 with "=" padding and no line breaks.
// No IV and no per-message state: equal texts give equal cipher texts, which the
// peers rely on.
//
// The pass phrase is a setting shared by server, player client and console; each
// role sets it once at start-up from its settings. Until it is set, nothing is
// enciphered or deciphered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

class data {
  public:
    /// Sets the process-wide pass phrase (and derives the key once). The empty
    /// phrase clears it, as if none had been set.
    static void SetPassPhrase(std::string_view passPhrase);
    /// True once a non-empty pass phrase is set.
    static bool HasPassPhrase();

    /// Base64 of the enciphered UTF-8 text; empty when no pass phrase is set.
    static std::string MD5Encryption(std::string_view text);
    /// The deciphered text, or nothing for bad Base64 (wrong length, a character
    /// outside the alphabet, misplaced "="), a cipher text that is not whole blocks,
    /// bad padding, a wrong key, a result that is not UTF-8, or no pass phrase.
    static std::optional<std::string> MD5Decryption(std::string_view text);
};

}  // namespace protocol
