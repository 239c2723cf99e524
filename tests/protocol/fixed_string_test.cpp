/*
 * Checks the binary form of a text, a two-byte little-endian count followed by that many bytes,
 * and the UTF-8 rules it leans on. The two directions treat an excessive length differently:
 * WriteFixedString shortens the text to the limit without splitting a character, while
 * ReadFixedString gives back an empty string. CutAtCharBoundary and IsValidUtf8 are also tested on
 * their own, with sequences of up to four bytes and with malformed input.
 */
#include "protocol/fixed_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/protocol/test_frames.h"

namespace protocol {
namespace {

using testing_support::FrameDeclaring;

// The count is in letters, so the result has twice as many bytes.
std::string PersianLetters(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "س";  // two bytes
    }
    return text;
}

TEST(FixedStringWriter, WritesLittleEndianCountThenBytes) {
    EXPECT_EQ(WriteFixedString("17", kCapacity512Limit),
              (std::vector<std::uint8_t>{0x02, 0x00, '1', '7'}));
    EXPECT_EQ(WriteFixedString("", kCapacity512Limit), (std::vector<std::uint8_t>{0x00, 0x00}));

    // 300 is 0x012C, so the low byte 0x2C comes first and 0x01 second; a count below 256 would not
    // show the order of the bytes.
    const std::string text(300, 'x');
    const auto payload = WriteFixedString(text, kCapacity512Limit);
    ASSERT_EQ(payload.size(), 302U);
    EXPECT_EQ(payload[0], 0x2C);
    EXPECT_EQ(payload[1], 0x01);
    EXPECT_EQ(std::string(payload.begin() + 2, payload.end()), text);
}

// The limit and keptBytes count text bytes only; the payload is two bytes longer for its count
// field.
struct LimitCase {
    const char* label;
    std::string text;
    std::size_t limit;
    std::size_t keptBytes;
};

TEST(FixedStringWriter, CutsAtTheLimitOnACharacterBoundary) {
    // The limits work out as 509 and 4093 bytes. In the last case 2047 letters make 4094 bytes,
    // and cutting at 4093 would leave half a letter, so 4092 are kept. The leading "a" in the
    // 509-byte case makes the length odd, which lets two-byte letters fill the limit exactly.
    const LimitCase cases[] = {
        {"509 ascii fit", std::string(509, 'a'), kCapacity512Limit, 509},
        {"510 ascii cut", std::string(510, 'a'), kCapacity512Limit, 509},
        {"4093 fit", std::string(4093, 'a'), kCapacity4096Limit, 4093},
        {"4094 cut", std::string(4094, 'a'), kCapacity4096Limit, 4093},
        // Persian letters count two bytes each: 255 of them are 510 bytes, and the
        // cut keeps 254 whole letters rather than half of the last one.
        {"persian 510 bytes", PersianLetters(255), kCapacity512Limit, 508},
        {"persian 509 bytes", "a" + PersianLetters(254), kCapacity512Limit, 509},
        {"persian at 4093", PersianLetters(2047), kCapacity4096Limit, 4092},
    };
    for (const auto& [label, text, limit, keptBytes] : cases) {
        const auto payload = WriteFixedString(text, limit);
        ASSERT_EQ(PeekFixedStringCount(payload), keptBytes) << label;
        ASSERT_EQ(payload.size(), 2 + keptBytes) << label;
        const std::string kept(payload.begin() + 2, payload.end());
        EXPECT_EQ(kept, text.substr(0, keptBytes)) << label;
        EXPECT_TRUE(IsValidUtf8(kept)) << label;
    }
}

TEST(CutAtCharBoundary, NeverSplitsASequence) {
    const std::string euro = "\xE2\x82\xAC";           // three bytes
    const std::string face = "\xF0\x9F\x98\x80";       // four bytes
    const std::string text = "a" + euro + face + "b";  // a | 1-3 | 4-7 | b
    // Indexed by the limit, each entry being the number of bytes kept. Limits 2 and 3 fall inside
    // the three-byte character and go back to 1, limits 5 to 7 go back to 4, and limit 10 lies
    // past the 9 bytes of text, so all of it is kept.
    const std::size_t expectedAt[] = {0, 1, 1, 1, 4, 4, 4, 4, 8, 9, 9};
    for (std::size_t limit = 0; limit < std::size(expectedAt); ++limit) {
        EXPECT_EQ(CutAtCharBoundary(text, limit), text.substr(0, expectedAt[limit]))
            << "limit " << limit;
    }
    // Bytes that are no UTF-8 at all are cut where the limit falls.
    const std::string junk(8, '\x80');
    EXPECT_EQ(CutAtCharBoundary(junk, 5).size(), 5U);
}

TEST(FixedStringReader, ReadsOnlyWholeAllowedTexts) {
    struct Case {
        const char* label;
        std::vector<std::uint8_t> payload;
        std::size_t limit;
        std::string expected;
    };
    // A refused payload reads as "", just like a text of length zero, so the result alone does not
    // tell them apart. The declared count decides, not the payload size: bytes beyond it are
    // ignored, while a count above the limit or above the bytes present refuses the whole text.
    const Case cases[] = {
        {"plain", FrameDeclaring(2, "17"), kCapacity512Limit, "17"},
        {"empty", FrameDeclaring(0, ""), kCapacity512Limit, ""},
        {"trailing bytes ignored", FrameDeclaring(2, "17xyz"), kCapacity512Limit, "17"},
        {"exactly 509", FrameDeclaring(509, std::string(509, 'a')), kCapacity512Limit,
         std::string(509, 'a')},
        {"510 at a 509 reader", FrameDeclaring(510, std::string(510, 'a')), kCapacity512Limit, ""},
        {"510 at a 4093 reader", FrameDeclaring(510, std::string(510, 'a')), kCapacity4096Limit,
         std::string(510, 'a')},
        {"4094 at a 4093 reader", FrameDeclaring(4094, std::string(4094, 'a')), kCapacity4096Limit,
         ""},
        {"count past the bytes", FrameDeclaring(5, "abcd"), kCapacity512Limit, ""},
        {"largest count, no bytes", FrameDeclaring(0xFFFF, ""), kCapacity4096Limit, ""},
        {"one byte", std::vector<std::uint8_t>{0x01}, kCapacity512Limit, ""},
        {"nothing", std::vector<std::uint8_t>{}, kCapacity512Limit, ""},
    };
    for (const auto& [label, payload, limit, expected] : cases) {
        EXPECT_EQ(ReadFixedString(payload, limit), expected) << label;
    }
}

// Peeking does not check that the counted bytes follow, so 0x1234 is reported with no text behind
// it. With fewer than two bytes there is no count field and the answer is 0.
TEST(FixedStringReader, PeeksTheCountField) {
    EXPECT_EQ(PeekFixedStringCount(FrameDeclaring(0x1234, "")), 0x1234U);
    EXPECT_EQ(PeekFixedStringCount(std::vector<std::uint8_t>{0x07}), 0U);
    EXPECT_EQ(PeekFixedStringCount({}), 0U);
}

TEST(IsValidUtf8, AcceptsWellFormedText) {
    const std::string cases[] = {
        "",
        "plain ascii",
        "سلام دوست",
        "\xE2\x82\xAC",
        "\xF0\x9F\x98\x80",
        "\xED\x9F\xBF",      // U+D7FF, just below the surrogates
        "\xEE\x80\x80",      // U+E000, just above them
        "\xEF\xBF\xBF",      // U+FFFF
        "\xF4\x8F\xBF\xBF",  // U+10FFFF
        std::string("a\0b", 3),
    };
    for (const auto& text : cases) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
}

TEST(IsValidUtf8, RejectsMalformedText) {
    // Some literals are split, as in "\xD8" "a", because a hex escape takes in every hexadecimal
    // digit after it and the letter a is one.
    const std::string cases[] = {
        "\x80",              // lone continuation
        "\xC0\x80",          // overlong NUL
        "\xC1\xBF",          // overlong
        "\xE0\x80\x80",      // overlong
        "\xE0\x9F\xBF",      // overlong
        "\xED\xA0\x80",      // surrogate
        "\xED\xBF\xBF",      // surrogate
        "\xF0\x8F\xBF\xBF",  // overlong
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF5\x80\x80\x80",
        "\xFF",
        "\xE2\x82",  // cut short
        "\xD8",      // cut short at the end
        "\xD8"
        "a",  // lead without continuation
        "\xE2\x82"
        "a",
        "\xF0\x9F\x98"
        "a",
    };
    for (const auto& text : cases) {
        // Printed through PrintToString because these bytes are not valid text and would garble
        // the failure message.
        EXPECT_FALSE(IsValidUtf8(text)) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace protocol
