#include "protocol/cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace protocol {
namespace {

// Test phrases only; the real one is a setting of the deployment.
constexpr const char* kPhrase = "TestPhrase0123456789ab";
constexpr const char* kOtherPhrase = "OtherPhrase0123456789z";

// Cipher texts made outside this code with the OpenSSL command line, keyed by the
// MD5 of kPhrase (24743f7a32648e5533689ee73f9edc72):
//   printf '%s' TEXT | openssl enc -des-ede -K 24743f7a32648e5533689ee73f9edc72 -nosalt -base64 -A
struct KnownAnswer {
    std::string plain;
    std::string cipher;
};
const KnownAnswer kKnownAnswers[] = {
    {"", "LRtwRbz3OTQ="},
    {"abc", "rd4RpD9FUE8="},
    {"12345678", "cEfe46eIBhctG3BFvPc5NA=="},
    {R"({"oprator":59,"handler":0,"data":"سلام"})",
     "jqPYhCUzbbxjnELLgIsAcmbXw7RHUMDWSuTNpCW97mmEiPpsrZhw87iLzEGGWwEh"},
};

class CipherTest : public testing::Test {
  protected:
    void SetUp() override { data::SetPassPhrase(kPhrase); }
    void TearDown() override { data::SetPassPhrase(""); }
};

// Also proves at run time that two-key TripleDES-ECB is served by OpenSSL's default
// provider here: an unavailable cipher would yield empty texts.
TEST_F(CipherTest, MatchesIndependentlyComputedCipherTexts) {
    for (const auto& [plain, cipher] : kKnownAnswers) {
        EXPECT_EQ(data::MD5Encryption(plain), cipher) << plain;
        EXPECT_EQ(data::MD5Decryption(cipher), plain) << cipher;
    }
}

// Blocks are remembered per thread once enciphered: what another thread, or a text
// that shares blocks with an earlier one, gets must still be the cipher's own result.
TEST_F(CipherTest, RememberedBlocksGiveTheSameTextsOnEveryThread) {
    const std::string persian = kKnownAnswers[3].plain;
    const std::string reordered = persian.substr(8) + persian.substr(0, 8);
    const std::string alone = data::MD5Encryption(reordered);
    for (const auto& [plain, cipher] : kKnownAnswers)
        EXPECT_EQ(data::MD5Encryption(plain), cipher) << plain;
    EXPECT_EQ(data::MD5Encryption(reordered), alone);
    EXPECT_EQ(data::MD5Decryption(alone), reordered);

    std::vector<std::string> elsewhere;
    std::thread other([&] {
        for (const auto& [plain, cipher] : kKnownAnswers)
            elsewhere.push_back(data::MD5Encryption(plain));
    });
    other.join();
    ASSERT_EQ(elsewhere.size(), std::size(kKnownAnswers));
    for (std::size_t i = 0; i < elsewhere.size(); ++i)
        EXPECT_EQ(elsewhere[i], kKnownAnswers[i].cipher);
}

TEST_F(CipherTest, EmptyTextIsOnePaddingBlock) {
    const std::string cipher = data::MD5Encryption("");
    EXPECT_EQ(cipher.size(), 12U);
    EXPECT_EQ(cipher.back(), '=');
    EXPECT_EQ(data::MD5Encryption(std::string_view{}), cipher);  // no buffer at all
}

TEST_F(CipherTest, SameTextSameCipherTextAndEveryLengthRoundTrips) {
    std::string text;
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string cipher = data::MD5Encryption(text);
        EXPECT_EQ(data::MD5Encryption(text), cipher);
        // PKCS7 always adds 1 to 8 bytes, so the cipher text is the next whole block.
        const std::size_t cipherBytes = (length / 8 + 1) * 8;
        EXPECT_EQ(cipher.size(), 4 * ((cipherBytes + 2) / 3)) << length;
        EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(data::MD5Decryption(cipher), text) << length;
        text += static_cast<char>('a' + length % 26);
    }
    std::string persian;
    for (int i = 0; i < 1500; ++i) {
        persian += "ش";
    }
    EXPECT_EQ(data::MD5Decryption(data::MD5Encryption(persian)), persian);
}

TEST_F(CipherTest, KeyFollowsThePassPhrase) {
    const std::string cipher = data::MD5Encryption("abc");
    data::SetPassPhrase(kOtherPhrase);
    EXPECT_NE(data::MD5Encryption("abc"), cipher);
    data::SetPassPhrase(kPhrase);
    EXPECT_EQ(data::MD5Encryption("abc"), cipher);
}

TEST_F(CipherTest, RejectsTextsThatDoNotDecipher) {
    const std::string persianCipher = kKnownAnswers[3].cipher;
    const std::string cases[] = {
        "",
        "LRtwRbz3OTQ",                // padding missing, 11 characters
        "LRtwRbz3OTQ==",              // 13 characters
        "LRtwRbz3OTQ=\n",             // line break
        " LRtwRbz3OTQ=",              // blank
        "LRtw Rbz3OTQ",               // blank inside
        "LRtwRbz3OT*=",               // outside the alphabet
        "LRtwRbz3OT-_",               // the URL-safe alphabet
        "LRtwRbz3OTR=",               // stray bits under the padding
        "LRtw=bz3OTQ=",               // "=" inside
        "LRtwRbz3O===",               // three "="
        "LRtwRbz3",                   // six bytes: not a whole block
        persianCipher.substr(0, 32),  // truncated to whole blocks: the padding is gone
        persianCipher.substr(0, 40),  // truncated mid-block
        "AAAAAAAAAAA=",               // a block of zeros does not end in padding
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(data::MD5Decryption(text).has_value()) << testing::PrintToString(text);
    }
}

TEST_F(CipherTest, WrongKeyYieldsNothing) {
    data::SetPassPhrase(kOtherPhrase);
    for (const auto& [plain, cipher] : kKnownAnswers) {
        EXPECT_FALSE(data::MD5Decryption(cipher).has_value()) << cipher;
    }
}

TEST_F(CipherTest, DecipheredBytesThatAreNotUtf8AreNoText) {
    const std::string cipher = data::MD5Encryption("ok \xFF\xFE");
    ASSERT_FALSE(cipher.empty());
    EXPECT_FALSE(data::MD5Decryption(cipher).has_value());
}

TEST_F(CipherTest, NothingWorksWithoutAPassPhrase) {
    data::SetPassPhrase("");
    EXPECT_FALSE(data::HasPassPhrase());
    EXPECT_EQ(data::MD5Encryption("abc"), "");
    EXPECT_FALSE(data::MD5Decryption(kKnownAnswers[1].cipher).has_value());
    data::SetPassPhrase(kPhrase);
    EXPECT_TRUE(data::HasPassPhrase());
}

}  // namespace
}  // namespace protocol
