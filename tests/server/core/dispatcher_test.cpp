// What the dispatcher hands on, and what it drops without a reply.
#include <gtest/gtest.h>

#include "protocol/fixed_string.h"
#include "protocol/message_codes.h"
#include "tests/support/server_harness.h"

namespace {

using protocol::Net_Message;
using protocol::NetMsg_Main;
using testing_support::ServerHarness;

// Puts a two-byte count, low byte first, ahead of the text and checks nothing, so a test can send
// text that is not valid JSON. A 300-byte text (0x012C) starts with 0x2C, 0x01. The text must stay
// under 65536 bytes, because larger counts lose their high bits in the casts.
std::vector<std::uint8_t> frameRaw(const std::string& text) {
    std::vector<std::uint8_t> bytes(2 + text.size());
    bytes[0] = static_cast<std::uint8_t>(text.size() & 0xff);
    bytes[1] = static_cast<std::uint8_t>(text.size() >> 8);
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[2 + i] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}

struct ServerFixture : ::testing::Test {
    ServerHarness server;
    // Must stay declared after server: members are initialised in order, and this one is made by
    // calling server.connect(). Destruction runs the other way, so the client goes first.
    std::unique_ptr<testing_support::TestClient> client = server.connect();
    void SetUp() override { server.frames(1); }
    // Runs a single frame and returns what the client has received by then, so a reply that needed
    // a second frame would count as missing.
    std::vector<Net_Message> exchange() {
        server.frames(1);
        return client->receive();
    }
};

TEST_F(ServerFixture, TheClockRequestIsAnsweredWithUnixSecondsOnTheUnreliableChannel) {
    // Two clock values, 61 seconds apart on one connection, show that the reply follows the clock
    // at each request and not a value kept from the first.
    for (const std::int64_t now : {std::int64_t{1'800'000'000}, std::int64_t{1'800'000'061}}) {
        server.unixClock.set(now);
        client->send(protocol::code(NetMsg_Main::NeedTime), "");
        server.frames(1);
        // The channel list is needed here, so the test calls receive itself instead of going
        // through exchange(), which returns messages without their channels.
        std::vector<platform::Channel> channels;
        const auto replies = client->receive(&channels);
        ASSERT_EQ(replies.size(), 1u);
        // The literal pins the number on the wire; comparing with the enum would still pass if
        // someone renumbered it.
        EXPECT_EQ(replies[0].oprator, 20);
        EXPECT_EQ(replies[0].data, std::to_string(now));
        EXPECT_EQ(channels[0], platform::Channel::Unreliable);
    }
}

TEST_F(ServerFixture, TestConnectionEchoesItsDataUnchanged) {
    // The cases cover an empty text, multi-byte UTF-8 and the separators other messages use for
    // their fields, none of which may be trimmed, split or escaped differently on the way back.
    const std::string cases[] = {"17", "", "سلام، 12 coins", "a|b$c;d"};
    for (const auto& data : cases) {
        client->send(protocol::code(NetMsg_Main::testConnection), data);
        const auto replies = exchange();
        ASSERT_EQ(replies.size(), 1u) << data;
        EXPECT_EQ(replies[0].oprator, 59);
        EXPECT_EQ(replies[0].handler, 0);
        EXPECT_EQ(replies[0].data, data);
    }
}

TEST_F(ServerFixture, KeepAliveSendsTheEnvelopeBackUnchanged) {
    Net_Message m;
    m.oprator = protocol::code(NetMsg_Main::keepConnectionAlive);
    // A handler other than 0 shows that the whole envelope returns, whereas the testConnection
    // reply is expected with handler 0.
    m.handler = 7;
    m.data = "x,y";
    client->send(m);
    const auto replies = exchange();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], m);
}

TEST_F(ServerFixture, DropsWithoutReply) {
    const std::vector<std::vector<std::uint8_t>> payloads = {
        frameRaw(R"({"oprator":312,"handler":0,"data":"1"})"),     // a code only the server sends
        frameRaw(R"({"oprator":900,"handler":0,"data":"1"})"),     // a dormant code
        frameRaw(R"({"oprator":0,"handler":0,"data":null})"),      // none
        frameRaw(R"({"oprator":123456,"handler":0,"data":"1"})"),  // not a code at all
        frameRaw("not json"),
        frameRaw(R"(["oprator",59])"),
        frameRaw(R"({"oprator":"59","handler":0,"data":"1"})"),
        frameRaw("{\"oprator\":59,\"handler\":0,\"data\":\"\xff\xfe\"}"),  // not UTF-8
        frameRaw(""),
        {0x05},             // shorter than the count field
        {0xff, 0xff, 'x'},  // count above any capacity
    };
    // The eleven payloads go out before a single frame runs, so one bad message must not stop the
    // rest or close the connection. A failure here does not tell which payload was answered.
    for (const auto& payload : payloads)
        client->sendRaw(payload);
    EXPECT_TRUE(exchange().empty());
    // The connection still works afterwards.
    client->send(protocol::code(NetMsg_Main::testConnection), "ok");
    EXPECT_EQ(exchange().size(), 1u);
}

TEST_F(ServerFixture, ClientTextsLongerThan509BytesAreDroppedButNotShorterOnes) {
    const std::string prefix = R"({"oprator":59,"handler":0,"data":")";
    const std::string suffix = R"("})";
    // The limit counts the JSON text without the two count bytes. Prefix and suffix take 34 + 2
    // bytes, so the fill is 473 for a text of 509 bytes, and 474 makes 510.
    const std::size_t fill509 = 509 - prefix.size() - suffix.size();
    client->sendRaw(frameRaw(prefix + std::string(fill509, 'x') + suffix));
    EXPECT_EQ(exchange().size(), 1u) << "509 bytes arrive";
    client->sendRaw(frameRaw(prefix + std::string(fill509 + 1, 'x') + suffix));
    EXPECT_TRUE(exchange().empty()) << "510 bytes do not";
}

TEST(CreateRandomId, AlwaysEightDigitsAtTheExtremes) {
    // The draws sit around the modulus 89999999 and at both ends of the 64-bit range, where taking
    // a remainder or dropping a sign is most likely to leave the eight-digit range.
    const std::int64_t draws[] = {INT64_MIN, INT64_MIN + 1, -1,        0,        1,
                                  89999998,  89999999,      -89999999, INT64_MAX};
    for (std::int64_t x : draws) {
        const auto id = protocol::ServerData::RandomIdFromDraw(x);
        EXPECT_GE(id, 10000000) << x;
        EXPECT_LE(id, 99999998) << x;
    }
    EXPECT_EQ(protocol::ServerData::RandomIdFromDraw(0), 10000000);
    EXPECT_EQ(protocol::ServerData::RandomIdFromDraw(-89999998), 99999998);
    // INT64_MIN has no positive counterpart in 64 signed bits, so the expected value is worked out
    // from 2^63 as an unsigned number.
    EXPECT_EQ(protocol::ServerData::RandomIdFromDraw(INT64_MIN),
              static_cast<std::int64_t>(9223372036854775808ULL % 89999999ULL) + 10000000);
}

TEST(CreateSmsCode, AlwaysFourDigits) {
    for (std::int64_t x : {INT64_MIN, std::int64_t{-8998}, std::int64_t{0}, INT64_MAX}) {
        const auto code = protocol::ServerData::SmsCodeFromDraw(x);
        EXPECT_GE(code, 1000);
        EXPECT_LE(code, 9998);
    }
    // The loop above feeds fixed draws; this one samples the generator that makes its own, so it
    // checks the range and no exact value.
    for (int i = 0; i < 200; ++i) {
        const auto code = protocol::ServerData::CreateSmsCode();
        EXPECT_GE(code, 1000);
        EXPECT_LE(code, 9998);
    }
}

}  // namespace
