// Every request builder writes exactly its envelope.
#include <functional>

#include <gtest/gtest.h>

#include "engine/log.h"

#include "protocol/fixed_string.h"
#include "tests/client/support/client_test_support.h"

namespace {

using client::DataSenderToServer;
using client_testing::ClientFixture;
using client_testing::FakeMatch;

// Calls the request builders on a connected client and compares what reaches the recording network
// with the exact envelope expected. SetUp connects, clears the connect-time requests and then
// fills in the room id, the player id and the match, which the builders read from the connection.
// The fake match also counts how often its countdowns are cleared, since game requests clear them
// while time, chat and error reports do not. The last tests cover the size limit of a frame and
// requests made before the connection is up.
class Senders : public ::testing::Test {
  protected:
    void SetUp() override {
        f.connectAndClear();
        f.connection->roomId = "55500011";
        f.connection->id = "12345678";
        f.connection->_gameManager = &match;
    }
    // The match is declared after the fixture and is destroyed before it, so the connection must
    // not keep pointing at it.
    void TearDown() override { f.connection->_gameManager = nullptr; }

    ClientFixture f;
    FakeMatch match;
};

struct SenderCase {
    const char* name;
    std::function<void(DataSenderToServer&)> call;
    int code;
    const char* data;
};

TEST_F(Senders, EachMethodSendsItsCodeAndData) {
    // The usual data is the room id, the player id and then the argument. The requests that name
    // another player put that id in the middle, as in a1, f1 and strako. An empty argument still
    // leaves its comma, as in ClientReadyToPlay, and firbaseToken uses a bar, so a comma inside
    // the token does not look like a separator.
    const SenderCase cases[] = {
        {"coin1", [](auto& s) { s.coin1(); }, 300, "55500011,12345678"},
        {"coin2", [](auto& s) { s.coin2(); }, 301, "55500011,12345678"},
        {"c4", [](auto& s) { s.c4(); }, 304, "55500011,12345678"},
        {"c6", [](auto& s) { s.c6(); }, 306, "55500011,12345678"},
        {"c8_1", [](auto& s) { s.c8_1(7); }, 310, "55500011,12345678,7"},
        {"c8_2", [](auto& s) { s.c8_2(14); }, 311, "55500011,12345678,14"},
        {"b1", [](auto& s) { s.b1(); }, 400, "55500011,12345678"},
        {"b4", [](auto& s) { s.b4(); }, 403, "55500011,12345678"},
        {"b8_1", [](auto& s) { s.b8_1(0); }, 407, "55500011,12345678,0"},
        {"b8_2", [](auto& s) { s.b8_2(2); }, 408, "55500011,12345678,2"},
        {"a1", [](auto& s) { s.a1("87654321"); }, 500, "55500011,87654321,12345678"},
        {"a2_accept", [](auto& s) { s.a2_accept(3); }, 502, "55500011,12345678,3"},
        {"a3", [](auto& s) { s.a3(); }, 503, "55500011,12345678"},
        {"a5", [](auto& s) { s.a5(4); }, 505, "55500011,12345678,4"},
        {"a6_2_A", [](auto& s) { s.a6_2_A(5); }, 510, "55500011,12345678,5"},
        {"a6_2_C", [](auto& s) { s.a6_2_C(6); }, 511, "55500011,12345678,6"},
        {"a7", [](auto& s) { s.a7(); }, 513, "55500011"},
        {"a9", [](auto& s) { s.a9(); }, 515, "55500011"},
        {"a10", [](auto& s) { s.a10(); }, 516, "55500011,12345678"},
        {"a11", [](auto& s) { s.a11(8); }, 517, "55500011,12345678,8"},
        {"a2_ok", [](auto& s) { s.a2_ok(); }, 520, "55500011,12345678"},
        {"s1", [](auto& s) { s.s1(); }, 600, "55500011,12345678"},
        {"s4", [](auto& s) { s.s4(); }, 604, "55500011,12345678"},
        {"s6r", [](auto& s) { s.s6r(9); }, 606, "55500011,12345678,9"},
        {"s7", [](auto& s) { s.s7(10); }, 609, "55500011,12345678,10"},
        {"f1", [](auto& s) { s.f1("87654321"); }, 700, "55500011,87654321,12345678"},
        {"f3accept", [](auto& s) { s.f3accept(); }, 703, "55500011"},
        {"f3", [](auto& s) { s.f3(); }, 704, "55500011"},
        {"f5", [](auto& s) { s.f5(); }, 706, "55500011"},
        {"f6", [](auto& s) { s.f6(); }, 707, "55500011,12345678"},
        {"f7", [](auto& s) { s.f7(11); }, 708, "55500011,12345678,11"},
        {"f8", [](auto& s) { s.f8(12); }, 710, "55500011,12345678,12"},
        {"f9", [](auto& s) { s.f9(); }, 712, "55500011"},
        {"f10", [](auto& s) { s.f10(); }, 713, "55500011,12345678"},
        {"f11", [](auto& s) { s.f11(); }, 714, "55500011,12345678"},
        {"f12", [](auto& s) { s.f12(13); }, 715, "55500011,12345678,13"},
        {"f13", [](auto& s) { s.f13(1); }, 717, "55500011,12345678,1"},
        {"strako", [](auto& s) { s.strako("87654321"); }, 800, "55500011,87654321,12345678"},
        {"strako2", [](auto& s) { s.strako2(2); }, 801, "55500011,12345678,2"},
        {"StartForceStrakoToServer", [](auto& s) { s.StartForceStrakoToServer(); }, 803,
         "55500011,12345678"},
        {"ClientReadyToPlay", [](auto& s) { s.ClientReadyToPlay("12345678", ""); }, 12,
         "12345678,"},
        {"F_startMatchMaking", [](auto& s) { s.F_startMatchMaking("12345678,2"); }, 9,
         "12345678,2"},
        {"getPrizeStatus", [](auto& s) { s.getPrizeStatus(); }, 64, "12345678"},
        {"firbaseToken", [](auto& s) { s.firbaseToken("tok,en"); }, 66, "12345678|tok,en"},
    };
    for (const auto& c : cases) {
        f.clearSent();
        // The same match serves every row, so the count is compared with its value just before the
        // call and not with zero.
        const int resetsBefore = match.resets;
        c.call(f.connection->dataSenderToServer);
        // Exactly one frame may go out per call; the assertion also guards the index below.
        ASSERT_EQ(f.network.sent.size(), 1u) << c.name;
        const auto& frame = f.network.sent[0];
        EXPECT_EQ(frame.channel, platform::Channel::Reliable) << c.name;
        // The expected text is put together by hand, so a change in field order, spacing or
        // quoting fails here even if the message would still parse to the same values.
        EXPECT_EQ(frame.text, "{\"oprator\":" + std::to_string(c.code) +
                                  ",\"handler\":0,\"data\":\"" + c.data + "\"}")
            << c.name;
        EXPECT_EQ(match.resets, resetsBefore + 1) << c.name << " must clear the countdowns";
    }
}

TEST_F(Senders, OutsideARoomTheRoomIdGoesOutEmpty) {
    // With no room the builders still send, and the separators stay: a7 gives an empty text, and
    // coin1 gives a comma followed by the player id.
    f.connection->roomId.clear();
    f.connection->dataSenderToServer.a7();
    f.connection->dataSenderToServer.coin1();
    ASSERT_EQ(f.sentMessages().size(), 2u);
    EXPECT_EQ(f.sentMessages()[0].data, "");
    EXPECT_EQ(f.sentMessages()[1].data, ",12345678");
}

TEST_F(Senders, KeptCardsGoAs602OrAs607AfterTheChallengedExchange) {
    struct Case {
        client::TypeOfDelete pending;
        int code;
    };
    // Only a pending s6c turns the request into 607; with none or s7 pending it stays 602. The
    // pending operation is back to none after every case, so one exchange cannot colour the next.
    for (const Case c : {Case{client::TypeOfDelete::none, 602}, Case{client::TypeOfDelete::s7, 602},
                         Case{client::TypeOfDelete::s6c, 607}}) {
        f.clearSent();
        match.operation = c.pending;
        f.connection->dataSenderToServer.s3SelectedCarts({3, 11});
        ASSERT_EQ(f.sentMessages().size(), 1u);
        EXPECT_EQ(f.sentMessages()[0].oprator, c.code);
        // A semicolon parts the room from the cards and commas part the cards, so {3, 11} becomes
        // 55500011;3,11.
        EXPECT_EQ(f.sentMessages()[0].data, "55500011;3,11");
        EXPECT_EQ(match.operation, client::TypeOfDelete::none);
    }
}

TEST_F(Senders, TheErrorReportGoesWholeInTheLargeFrameAndLeavesTheCountdowns) {
    // At 1500 bytes the trace is far longer than an ordinary frame text may be, so a cut would
    // show in the comparison below.
    const std::string trace(1500, 't');
    f.connection->dataSenderToServer.ReportBug("NullReference, at x", trace);
    ASSERT_EQ(f.network.sent.size(), 1u);
    EXPECT_EQ(f.network.sent[0].channel, platform::Channel::Reliable);
    ASSERT_TRUE(f.network.sent[0].message.has_value());
    EXPECT_EQ(f.network.sent[0].message->oprator, 60);
    // The commas inside the error text are passed on unescaped, so the number of commas does not
    // tell where the trace begins.
    EXPECT_EQ(f.network.sent[0].message->data, "12345678,NullReference, at x," + trace);
    // The match was attached after the connect in SetUp, so zero means that the report itself
    // cleared nothing.
    EXPECT_EQ(match.resets, 0);
}

TEST_F(Senders, ErrorLinesAreReportedOnlyWhileTheServerAsksForThem) {
    f.connection->HandleErrorLogLine("boom", "trace");
    // The flag is still off at this point, so the line is dropped; the same call after switching
    // it on produces exactly one report.
    EXPECT_TRUE(f.network.sent.empty());
    f.connection->ReportBugStatus = true;
    f.connection->HandleErrorLogLine("boom", "trace");
    ASSERT_EQ(f.sentMessages().size(), 1u);
    EXPECT_EQ(f.sentMessages()[0].data, "12345678,boom,trace");
}

TEST_F(Senders, AnErrorLevelLogLineBecomesAReportWhileTheServerAsksForThem) {
    engine::LogCapture quiet;
    f.connection->ReportBugStatus = true;
    // Logged while reporting is on, to show that the level decides: of the two lines only the
    // error becomes a request.
    engine::logLine("an ordinary line");
    engine::logError("a failed step");
    ASSERT_EQ(f.sentMessages().size(), 1u);
    EXPECT_EQ(f.sentMessages()[0].oprator, 60);
    // A logged error carries no trace, which leaves the last field empty behind its comma.
    EXPECT_EQ(f.sentMessages()[0].data, "12345678,a failed step,");
}

TEST_F(Senders, TheConnectionsOwnRequests) {
    f.connection->sendSms("09121234567");
    f.connection->GetUserEnBought();
    f.connection->ChangeExpiretVip();
    f.connection->requestLinkTutorial();
    const auto sent = f.sentMessages();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].oprator, 3);
    EXPECT_EQ(sent[0].data, "09121234567");
    EXPECT_EQ(sent[1].oprator, 36);
    EXPECT_EQ(sent[1].data, "12345678");
    EXPECT_EQ(sent[2].oprator, 44);
    EXPECT_EQ(sent[2].data, "12345678");
    EXPECT_EQ(sent[3].oprator, 55);
    // This request has no data at all, which differs from an empty text: the field is absent and
    // not "".
    EXPECT_FALSE(sent[3].data.has_value());
}

TEST_F(Senders, TimeAndChatRequestsNeverClearTheCountdowns) {
    const int before = match.resets;
    f.connection->GetServerTimeUnix();
    protocol::Net_Message chat;
    chat.oprator = 38;
    chat.data = "55500011,12345678,3 ,1";
    f.connection->SendPacketToServer(chat);
    EXPECT_EQ(match.resets, before);
    EXPECT_EQ(f.network.sent.size(), 2u);
    // The space behind the 3 must survive, so the chat text goes out without trimming.
    EXPECT_EQ(f.network.sent[1].message->data, "55500011,12345678,3 ,1");
}

TEST_F(Senders, ALongTextIsCutAtACharacterBoundaryAndHandlerIsAlwaysZero) {
    protocol::Net_Message message;
    message.oprator = 30;
    // A handler other than zero is set on purpose; the check of the frame's beginning below shows
    // that the client writes 0 whatever the caller put there.
    message.handler = 9;
    // The envelope takes 34 bytes before the data, and the id with its comma and the 301 letters
    // bring that to 344. Two-byte letters follow, so a letter can end only at an even count: 82 of
    // them reach 508, and byte 509 would be half a letter.
    message.data = "12345678," + std::string(301, 'a') + [] {
        std::string persian;
        for (int i = 0; i < 150; ++i)
            persian += "س";  // two bytes each
        return persian;
    }();
    f.connection->SendPacketToServer(message);
    ASSERT_EQ(f.network.sent.size(), 1u);
    const auto& frame = f.network.sent[0];
    // 509 would split the last Persian letter, so the cut comes one byte earlier.
    EXPECT_EQ(frame.textBytes, 508u);
    EXPECT_TRUE(protocol::IsValidUtf8(frame.text));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(frame.text.rfind(R"({"oprator":30,"handler":0,)", 0), 0u);
}

TEST(SendersWithoutConnection, RequestsAreDroppedNotQueued) {
    ClientFixture f;
    f.frames(1);  // connecting, not connected
    f.connection->dataSenderToServer.coin1();
    f.network.pushConnect();
    // The connect requests go out in this frame; a request that had been queued instead of dropped
    // would appear among them.
    f.frames(1);
    for (const int code : f.network.sentCodes())
        EXPECT_NE(code, 300);
}

}  // namespace
