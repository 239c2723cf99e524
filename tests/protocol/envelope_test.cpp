/*
 * Pins down the JSON text form of Net_Message from both sides. WriteEnvelope is held to one exact
 * spelling, byte for byte, while ReadEnvelope has to take any valid JSON spelling of the same
 * object and give an empty optional for everything else. The round trip joins the two, comparing
 * whole messages, so null data and empty data have to stay distinct all the way. The last test
 * feeds the reader the writer's own shape, near misses of it and a spaced-out spelling, since
 * these may take different paths inside the reader.
 */
#include "protocol/envelope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace protocol {
namespace {

// Takes data as an optional so that a case can tell std::nullopt, written as null, from "",
// written as an empty string.
Net_Message MessageOf(std::int32_t oprator, std::uint8_t handler, std::optional<std::string> data) {
    Net_Message message;
    message.oprator = oprator;
    message.handler = handler;
    message.data = std::move(data);
    return message;
}

// The text is compared as a whole, so the order of the keys, the absence of blanks and the choice
// of escapes are all part of what is expected.
struct WrittenCase {
    const char* label;
    Net_Message message;
    std::string text;
};

TEST(EnvelopeWriter, WritesTheOneShapeByteForByte) {
    const WrittenCase cases[] = {
        {"echo", MessageOf(59, 0, "17"), R"({"oprator":59,"handler":0,"data":"17"})"},
        {"null data", MessageOf(73, 0, std::nullopt), R"({"oprator":73,"handler":0,"data":null})"},
        {"empty data", MessageOf(73, 0, ""), R"({"oprator":73,"handler":0,"data":""})"},
        {"new envelope", Net_Message{}, R"({"oprator":0,"handler":0,"data":null})"},
        {"part number", MessageOf(8, 3, "a,b"), R"({"oprator":8,"handler":3,"data":"a,b"})"},
        {"largest byte", MessageOf(3014, 255, "x"), R"({"oprator":3014,"handler":255,"data":"x"})"},
        {"negative code", MessageOf(std::numeric_limits<std::int32_t>::min(), 0, "x"),
         R"({"oprator":-2147483648,"handler":0,"data":"x"})"},
        {"separators raw", MessageOf(100, 0, "1|2$3;4,5"),
         R"({"oprator":100,"handler":0,"data":"1|2$3;4,5"})"},
        {"persian raw", MessageOf(68, 0, "سلام دوست"),
         R"({"oprator":68,"handler":0,"data":"سلام دوست"})"},
        {"quote", MessageOf(1, 0, "a\"b"), R"({"oprator":1,"handler":0,"data":"a\"b"})"},
        {"backslash", MessageOf(1, 0, "a\\b"), R"({"oprator":1,"handler":0,"data":"a\\b"})"},
        {"short escapes", MessageOf(1, 0, "\b\f\n\r\t"),
         R"({"oprator":1,"handler":0,"data":"\b\f\n\r\t"})"},
        {"other controls", MessageOf(1, 0, std::string("\x00\x01\x1f", 3)),
         R"({"oprator":1,"handler":0,"data":"\u0000\u0001\u001f"})"},
        {"delete is no control", MessageOf(1, 0, "\x7f"),
         "{\"oprator\":1,\"handler\":0,\"data\":\"\x7f\"}"},
        {"persian beside escape", MessageOf(38, 0, "«سلام»\n"),
         R"({"oprator":38,"handler":0,"data":"«سلام»\n"})"},
    };
    for (const auto& [label, message, text] : cases) {
        EXPECT_EQ(WriteEnvelope(message), text) << label;
    }
}

TEST(EnvelopeRoundTrip, ReadsBackWhatItWrote) {
    // Holds the 32 characters from 0x00 to 0x1F, NUL included, so each control goes through its
    // escape and back.
    std::string everyControl;
    for (int ch = 0; ch < 0x20; ++ch) {
        everyControl += static_cast<char>(ch);
    }
    const Net_Message cases[] = {
        MessageOf(59, 0, "17"),
        MessageOf(73, 0, std::nullopt),
        MessageOf(73, 0, ""),
        MessageOf(std::numeric_limits<std::int32_t>::max(), 255, "max"),
        MessageOf(std::numeric_limits<std::int32_t>::min(), 1, "min"),
        MessageOf(1, 0, everyControl),
        MessageOf(1, 0, R"(a"b\c\"d\\)"),
        MessageOf(68, 0, "نام \"کاربر\" \\ تست\t😀"),
    };
    for (const auto& message : cases) {
        const std::string text = WriteEnvelope(message);
        const auto read = ReadEnvelope(text);
        // Has to be an ASSERT, as the next line dereferences the result.
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, message) << text;
    }
}

struct ReadCase {
    const char* text;
    Net_Message expected;
};

TEST(EnvelopeReader, ReadsAnyJsonSpellingOfAnEnvelope) {
    const ReadCase cases[] = {
        {" {\n \"oprator\" : 59 ,\t\"handler\":0, \"data\":\"17\" } ", MessageOf(59, 0, "17")},
        {R"({"data":"x","handler":2,"oprator":5})", MessageOf(5, 2, "x")},
        {R"({})", Net_Message{}},
        {R"({"oprator":20})", MessageOf(20, 0, std::nullopt)},
        {R"({"data":null,"oprator":73})", MessageOf(73, 0, std::nullopt)},
        {R"({"oprator":1,"extra":[1,{"a":2}]})", MessageOf(1, 0, std::nullopt)},
        {R"({"oprator":-2147483648,"handler":255})",
         MessageOf(std::numeric_limits<std::int32_t>::min(), 255, std::nullopt)},
        {R"({"oprator":2147483647})",
         MessageOf(std::numeric_limits<std::int32_t>::max(), 0, std::nullopt)},
        {R"({"oprator":68,"data":"\u0633\u0644\u0627\u0645"})", MessageOf(68, 0, "سلام")},
        {R"({"oprator":1,"data":"a\/b"})", MessageOf(1, 0, "a/b")},
    };
    for (const auto& [text, expected] : cases) {
        const auto read = ReadEnvelope(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, expected) << text;
    }
}

TEST(EnvelopeReader, RejectsWhatIsNoEnvelope) {
    // The numbers sit one step outside their ranges: 2147483648 and -2147483649 for oprator, 256
    // and -1 for handler. 59.0 and 1e2 are refused although their values are whole, because they
    // are not spelled as integers. Null is accepted for data but not for oprator. Text after the
    // closing brace, a lone surrogate, bytes that are not UTF-8 and a raw line break inside a
    // string each make the whole text no envelope.
    const std::string cases[] = {
        "",
        " ",
        "[]",
        R"([{"oprator":1}])",
        R"("text")",
        "42",
        "null",
        "{",
        R"({"oprator":1)",
        R"({"oprator":1}x)",
        R"({"oprator":1}{"oprator":2})",
        R"({oprator:1})",
        R"({"oprator":1,})",
        R"({"oprator":"59"})",
        R"({"oprator":59.0})",
        R"({"oprator":1e2})",
        R"({"oprator":true})",
        R"({"oprator":null})",
        R"({"oprator":2147483648})",
        R"({"oprator":-2147483649})",
        R"({"oprator":18446744073709551616})",
        R"({"handler":256})",
        R"({"handler":-1})",
        R"({"handler":1.5})",
        R"({"handler":"0"})",
        R"({"data":17})",
        R"({"data":true})",
        R"({"data":["a"]})",
        R"({"data":{}})",
        R"({"data":"a"b"})",
        R"({"data":"\ud800"})",
        "{\"data\":\"\xff\"}",
        "{\"data\":\"\xd8\"}",
        "{\"data\":\"a\nb\"}",
        R"(/* note */ {"oprator":1})",
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(ReadEnvelope(text).has_value()) << text;
    }
}

// A reader that called itself once per level could run out of stack on 100000 brackets. The bare
// array is refused because it is no object, but the same array under an unknown key is valid JSON
// to be skipped, and the oprator before it has to survive.
TEST(EnvelopeReader, SurvivesDeepNesting) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(ReadEnvelope(deep).has_value());
    const std::string inside = R"({"oprator":1,"x":)" + deep + "}";
    const auto read = ReadEnvelope(inside);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->oprator, 1);
}

}  // namespace
}  // namespace protocol

namespace protocol {
namespace {

// The writer's own shape is read on a short path; every other spelling goes through
// the JSON parser. Both must agree on what is an envelope.
TEST(EnvelopeShapes, TheWritersShapeAndOtherSpellingsReadAlike) {
    // The refused texts are close to the writer's shape, where a reader that only collects digits
    // and looks for the closing quote could go wrong. For example, 059 would add up to 59, but
    // JSON allows no leading zero, so there is no envelope.
    const struct {
        std::string text;
        std::optional<Net_Message> expected;
    } cases[] = {
        {R"({"oprator":59,"handler":0,"data":"17"})", Net_Message{59, 0, "17"}},
        {R"({"oprator":-5,"handler":255,"data":null})", Net_Message{-5, 255, std::nullopt}},
        {R"({"oprator":59,"handler":0,"data":"سلام"})", Net_Message{59, 0, "سلام"}},
        {R"({"oprator":59,"handler":0,"data":"a\"b\\c\n"})", Net_Message{59, 0, "a\"b\\c\n"}},
        {R"({ "oprator": 59, "handler": 0, "data": "17" })", Net_Message{59, 0, "17"}},
        {R"({"oprator":059,"handler":0,"data":"17"})", std::nullopt},
        {R"({"oprator":59,"handler":256,"data":"17"})", std::nullopt},
        {R"({"oprator":59,"handler":-1,"data":"17"})", std::nullopt},
        {R"({"oprator":2147483648,"handler":0,"data":"17"})", std::nullopt},
        {R"({"oprator":59,"handler":0,"data":"17"}x)", std::nullopt},
        {"{\"oprator\":59,\"handler\":0,\"data\":\"\xff\"}", std::nullopt},
        {"{\"oprator\":59,\"handler\":0,\"data\":\"a\tb\"}", std::nullopt},
        {R"({"oprator":59,"handler":0,"data":"17)", std::nullopt},
    };
    // Comparing the optionals themselves checks acceptance and content together: std::nullopt
    // equals only an empty result.
    for (const auto& c : cases)
        EXPECT_EQ(ReadEnvelope(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace protocol
