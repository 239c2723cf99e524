/*
 * Follows messages through the wire format in both directions. A server message becomes a JSON
 * envelope, then cipher text, then a counted frame, while a client message is framed as plain
 * JSON. The tests encode with the real writers, decode with the matching reader and compare whole
 * messages, and use FrameDeclaring or WriteFixedString where the payload must be one the writers
 * would not produce. Much of the work is at the size limits, where a writer cuts the text and the
 * reader has to drop what is left.
 */
#include "protocol/wire.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/message_codes.h"

#include "tests/protocol/test_frames.h"

namespace protocol {
namespace {

using testing_support::FrameDeclaring;

constexpr const char* kPhrase = "TestPhrase0123456789ab";

// The handler is left at its default, so two messages built here differ by code and data alone.
Net_Message MessageOf(NetMsg_Main oprator, std::optional<std::string> data) {
    Net_Message message;
    message.oprator = code(oprator);
    message.data = std::move(data);
    return message;
}

// A message whose JSON text is exactly `jsonBytes` long (the envelope around the
// data takes 35 bytes for a two-digit code).
Net_Message MessageWithJsonSize(NetMsg_Main oprator, std::size_t jsonBytes) {
    // The envelope is measured with empty data, so the width of the code is already counted. Each
    // 'x' then adds exactly one byte, as it needs no escaping. jsonBytes must not be below the
    // measured size, or the unsigned subtraction wraps.
    Net_Message message = MessageOf(oprator, "");
    const std::size_t frame = WriteEnvelope(message).size();
    message.data = std::string(jsonBytes - frame, 'x');
    return message;
}

// The pass phrase is shared state behind the cipher, not part of a message. It is set before each
// test and replaced afterwards, so the phrase used here does not carry over into other tests of
// the same process.
class WireTest : public testing::Test {
  protected:
    void SetUp() override { data::SetPassPhrase(kPhrase); }
    void TearDown() override { data::SetPassPhrase(""); }
};

TEST_F(WireTest, ServerMessageIsTheFramedCipherOfTheEnvelope) {
    const Net_Message message = MessageOf(NetMsg_Main::haveMessage, "پیام تازه");
    const auto payload = EncodeServerMessage(message);
    EXPECT_EQ(ReadFixedString(payload, kCapacity4096Limit),
              data::MD5Encryption(WriteEnvelope(message)));
    EXPECT_EQ(DecodeServerPayload(payload), message);
    // Encoding again gives the same bytes, so nothing random goes into the cipher text; the
    // comparison with MD5Encryption above relies on that as well.
    EXPECT_EQ(EncodeServerMessage(message), payload);
}

// 3063 JSON bytes give 4088 Base64 characters; one byte more gives 4096, which the
// 4093 frame cuts, and a cut cipher text no longer deciphers.
TEST_F(WireTest, ServerMessageFitsUpTo3063JsonBytes) {
    const Net_Message fits = MessageWithJsonSize(NetMsg_Main::c3, 3063);
    ASSERT_EQ(WriteEnvelope(fits).size(), 3063U);
    // 4088 characters are 1022 Base64 groups and 4096 are 1024, so the one extra JSON byte costs
    // two groups at once. The limit cannot be found by scaling the text length by 4/3.
    EXPECT_EQ(PeekFixedStringCount(EncodeServerMessage(fits)), 4088U);
    EXPECT_EQ(DecodeServerPayload(EncodeServerMessage(fits)), fits);
    EXPECT_TRUE(FitsServerFrame(fits));

    const Net_Message tooLong = MessageWithJsonSize(NetMsg_Main::c3, 3064);
    EXPECT_FALSE(FitsServerFrame(tooLong));
    // The writer does not refuse a long message, it cuts it; a caller who needs the message to
    // arrive has to ask FitsServerFrame first.
    EXPECT_EQ(PeekFixedStringCount(EncodeServerMessage(tooLong)), 4093U);
    EXPECT_FALSE(DecodeServerPayload(EncodeServerMessage(tooLong)).has_value());
}

TEST_F(WireTest, ClientDropsServerPayloadsThatFailAnyStep) {
    const std::string notAnEnvelope = data::MD5Encryption("[1,2]");
    // Each payload fails at another step: no bytes for the count, an empty text, twelve correctly
    // counted characters outside the Base64 alphabet, a good cipher of JSON that is an array and
    // not an envelope, and a client frame that was never enciphered.
    const std::vector<std::uint8_t> cases[] = {
        {},
        FrameDeclaring(0, ""),
        FrameDeclaring(12, "not base64!!"),
        WriteFixedString(notAnEnvelope, kCapacity4096Limit),
        EncodeClientMessage(MessageOf(NetMsg_Main::testConnection, "plain")),
    };
    for (const auto& payload : cases) {
        EXPECT_FALSE(DecodeServerPayload(payload).has_value());
    }
    const auto good = EncodeServerMessage(MessageOf(NetMsg_Main::testConnection, "17"));
    // The phrase changes between encoding and decoding, so the frame and its Base64 are still good
    // and the key alone makes the reader drop it.
    data::SetPassPhrase("");
    EXPECT_FALSE(DecodeServerPayload(good).has_value());
}

TEST_F(WireTest, ClientMessageIsThePlainFramedEnvelope) {
    const Net_Message message = MessageOf(NetMsg_Main::coin2, "123,45678901");
    const auto payload = EncodeClientMessage(message);
    // Reading the frame gives the JSON itself, with no cipher step, unlike the server's direction.
    EXPECT_EQ(ReadFixedString(payload, kCapacity512Limit), WriteEnvelope(message));
    EXPECT_EQ(DecodeClientPayload(payload), message);
}

TEST_F(WireTest, ClientTextOf509BytesArrivesAnd510DoesNot) {
    const Net_Message fits = MessageWithJsonSize(NetMsg_Main::testConnection, 509);
    EXPECT_EQ(DecodeClientPayload(EncodeClientMessage(fits)), fits);

    // The writer cuts 510 bytes to 509, which is no longer JSON.
    const Net_Message tooLong = MessageWithJsonSize(NetMsg_Main::testConnection, 510);
    // The one byte lost is the closing brace, the last byte of the envelope.
    const auto cut = EncodeClientMessage(tooLong);
    EXPECT_EQ(PeekFixedStringCount(cut), 509U);
    EXPECT_FALSE(DecodeClientPayload(cut).has_value());

    // A frame that declares all 510 bytes reads as empty at the server.
    const std::string json = WriteEnvelope(tooLong);
    EXPECT_FALSE(DecodeClientPayload(FrameDeclaring(json.size(), json)).has_value());
}

TEST_F(WireTest, PersianClientTextCountsInBytes) {
    // 236 letters of two bytes, one ASCII letter and the 36 bytes of a code-38
    // envelope: 509 bytes.
    std::string letters = "a";
    for (int i = 0; i < 236; ++i) {
        letters += "م";
    }
    const Net_Message fits = MessageOf(NetMsg_Main::ConnectionLog, letters);
    ASSERT_EQ(WriteEnvelope(fits).size(), 509U);
    EXPECT_EQ(DecodeClientPayload(EncodeClientMessage(fits)), fits);

    // One more letter adds two bytes and makes 511. The cut to 509 then takes the closing quote
    // and the brace.
    const Net_Message tooLong = MessageOf(NetMsg_Main::ConnectionLog, letters + "م");
    EXPECT_FALSE(DecodeClientPayload(EncodeClientMessage(tooLong)).has_value());
}

TEST_F(WireTest, OnlyTheErrorReportMayBeLong) {
    // The writer is told the larger capacity, but the reader gets no such argument and has to
    // judge by the message's own code.
    const Net_Message report = MessageWithJsonSize(NetMsg_Main::ReportBug, 3000);
    const auto reportPayload = EncodeClientMessage(report, kCapacity4096Limit);
    EXPECT_EQ(DecodeClientPayload(reportPayload), report);

    // Size and writer capacity equal those of the report, so the code is the sole difference that
    // can cause the refusal.
    const Net_Message other = MessageWithJsonSize(NetMsg_Main::ConnectionLog, 3000);
    EXPECT_FALSE(DecodeClientPayload(EncodeClientMessage(other, kCapacity4096Limit)).has_value());

    // A report declaring more than 4093 bytes is beyond every reader.
    const std::string json = WriteEnvelope(MessageWithJsonSize(NetMsg_Main::ReportBug, 4094));
    EXPECT_FALSE(DecodeClientPayload(FrameDeclaring(json.size(), json)).has_value());

    // A short report is read like any other text.
    const Net_Message shortReport = MessageOf(NetMsg_Main::ReportBug, "crash");
    EXPECT_EQ(DecodeClientPayload(EncodeClientMessage(shortReport)), shortReport);
}

TEST_F(WireTest, ServerDropsClientTextsThatAreNotUtf8OrNoEnvelope) {
    // 0xFF never occurs in UTF-8, 0xC0 0xAF is an overlong form of '/', and 0xED 0xA0 0x80 encodes
    // a surrogate. The row ending in 0xFF after the brace shows that bytes behind a complete JSON
    // object count too, and the last row is cipher text where plain JSON is expected.
    const std::vector<std::uint8_t> cases[] = {
        FrameDeclaring(0, ""),
        FrameDeclaring(3, "abc"),
        WriteFixedString("{\"oprator\":59,\"handler\":0,\"data\":\"\xFF\"}", kCapacity512Limit),
        WriteFixedString("{\"oprator\":59,\"handler\":0,\"data\":\"\xC0\xAF\"}", kCapacity512Limit),
        WriteFixedString("{\"oprator\":59,\"handler\":0,\"data\":\"\xED\xA0\x80\"}",
                         kCapacity512Limit),
        WriteFixedString("{\"oprator\":59}\xFF", kCapacity512Limit),
        EncodeServerMessage(MessageOf(NetMsg_Main::testConnection, "17")),
    };
    for (const auto& payload : cases) {
        EXPECT_FALSE(DecodeClientPayload(payload).has_value());
    }
}

}  // namespace
}  // namespace protocol
