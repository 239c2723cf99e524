// Codes 3 and 4: issuing, re-sending and checking the SMS login codes, the request
// the SMS service gets, and the limits that keep the codes from being guessed or
// the service from being flooded.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/log.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/sms/http_sms_sender.h"
#include "server/services/sms/sms_request.h"
#include "tests/server/core/login_test_support.h"
#include "tools/sms_standin/sms_standin.h"

namespace login_test {
namespace {

// Eleven ASCII digits, the form in which the code records keep a phone number.
constexpr const char* kPhone = "09121234567";
// The same number as kPhone digit for digit, in Persian digits, which take two bytes each in
// UTF-8.
constexpr const char* kPersianPhone = "۰۹۱۲۱۲۳۴۵۶۷";

using SmsLogin = LoginFixture;

/// The server's own HTTP sender against the SMS stand-in on a real loopback socket.
class SmsOverHttp : public LoginFixture {
  protected:
    SmsOverHttp() : standin(kKey) {
        EXPECT_TRUE(standin.bind(0));
        standin.startInBackground();
        server.host->serverSettings.sms = {standin.address(), kKey, kTemplate, kSender};
        server.host->links.handleUIFunction.UseSmsSender(std::make_shared<sms::HttpSmsSender>());
    }

    /// Code 3 and its answer. The answer comes over a real socket, so the frame clock
    /// stands still (the server's deadline cannot pass) while frames run until it is
    /// in, for at most a few seconds of real time.
    std::optional<std::string> askOverHttp(Client& client, const std::string& phone) {
        server.frameClock.setStep(0);
        request(client, NetMsg_Main::sendsms, phone);
        // This limit runs on real time, as the server's clock is frozen. When it passes, the loop
        // ends with an empty optional, and a caller comparing the result with "1" fails instead of
        // hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        std::optional<std::string> answer;
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            // withCode goes on returning answers it has returned before, so back() is the newest
            // one. A client that already holds an answer to code 3 would end the loop at once with
            // that old answer, so use a client that has none yet.
            const auto answers = client.withCode(code(NetMsg_Main::sendsms));
            if (!answers.empty())
                answer = answers.back().data.value_or("");
            server.frames(1);
            std::this_thread::yield();
        }
        // Frames move the server's clock again from here, so later steps that wait for time to
        // pass can work.
        server.frameClock.setStep(0.001);
        return answer;
    }

    tools::SmsStandin standin;
};

// The body is compared as a whole string, so the order of the keys and even the spaces between
// them are part of what is checked.
TEST_F(SmsOverHttp, TheServiceGetsExactlyTheDocumentedRequest) {
    Client client = connect();
    ASSERT_EQ(askOverHttp(client, kPhone), "1");
    const auto received = standin.received();
    ASSERT_EQ(received.size(), 1u);
    const auto& sms = received[0];
    const auto records = smsRecords();
    ASSERT_EQ(records.size(), 1u);
    // The code differs from run to run, so it is taken from the stored record and then expected in
    // the body. This also proves that the code sent is the code a later verification will be
    // checked against.
    const std::string code = records[0].code.value_or("");
    EXPECT_EQ(sms.body,
              "{\"code\": \"abcde12345fghij\",\"sender\": \"+9810001234\",\"recipient\": "
              "\"+989121234567\",\"variable\": {\"verification-code\": \"" +
                  code + "\"}}");
    EXPECT_EQ(sms.apiKey, kKey);
    EXPECT_EQ(sms.code, code);
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with test for the request line.
    EXPECT_EQ(sms.rawRequest.rfind("POST /api/v1/sms/pattern/normal/send HTTP/1.1\r\n", 0), 0u);
    // The two headers of the request, the key first.
    const auto keyAt = sms.rawRequest.find("\r\napikey: " + std::string(kKey) + "\r\n");
    // The line break in front of the name ties the match to the start of a header line, so the
    // same text inside the body would not count.
    const auto typeAt = sms.rawRequest.find("\r\nContent-Type: application/json\r\n");
    ASSERT_NE(keyAt, std::string::npos);
    ASSERT_NE(typeAt, std::string::npos);
    EXPECT_LT(keyAt, typeAt);
    EXPECT_EQ(code.size(), 4u);
    // The lower bound rules out a leading zero, so the code keeps its four digits whether it is
    // handled as a number or as text.
    EXPECT_GE(std::stoi(code), 1000);
    EXPECT_LE(std::stoi(code), 9998);
}

// The quote in the first value and the backslash in the second must come out escaped. Unescaped,
// the quote would end the string early and the backslash would swallow the closing quote.
TEST(SmsRequestBody, ValuesAreWrittenAsJsonStringsSoNoSettingChangesItsShape) {
    EXPECT_EQ(
        sms::RequestBody("t\"x", "s\\", "+98912", "1234"),
        R"({"code": "t\"x","sender": "s\\","recipient": "+98912","variable": {"verification-code": "1234"}})");
    // The leading 0 gives way to +98, and the other ten digits stay as they are.
    EXPECT_EQ(sms::Recipient("09121234567"), "+989121234567");
}

TEST_F(SmsLogin, AResendWithinTheCodesLifeKeepsTheCodeAndItsExpiry) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const auto first = smsRecords();
    ASSERT_EQ(first.size(), 1u);

    // 61 s is past the one-minute limit per phone but well within the code's 600 s, so the request
    // is accepted and finds the first record still alive.
    server.unixClock.advance(61);
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const auto again = smsRecords();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].code, first[0].code);
    EXPECT_EQ(again[0].time, first[0].time);
    // The service is called a second time, with the old code. Keeping the record's time as well
    // means that asking again cannot stretch the life of a code.
    ASSERT_EQ(delivered().size(), 2u);
    EXPECT_EQ(delivered()[1].code, first[0].code);

    // After the 600 s a new record replaces the old one.
    server.unixClock.advance(600);
    // 661 s have now passed since the first request. The new expiry is counted from this moment,
    // which is why it is compared with the current clock plus 600.
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const auto renewed = smsRecords();
    ASSERT_EQ(renewed.size(), 1u);
    EXPECT_EQ(renewed[0].time, std::to_string(server.unixClock.nowSeconds() + 600));
}

// The phone is brought to ASCII digits both when a code is requested and when it is verified.
// Without the second step the lookup for the Persian spelling would miss the record stored under
// kPhone.
TEST_F(SmsLogin, PersianAndAsciiDigitsShareOneCodeRecord) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPersianPhone), "1");
    ASSERT_EQ(smsRecords().size(), 1u);
    EXPECT_EQ(smsRecords()[0].phoneNumber, kPhone);
    EXPECT_EQ(verify(client, std::string(kPersianPhone) + "," + lastDeliveredCode()), "1");
}

// Two connections are used so that a limit kept per connection would fail here. The refused
// request at 59 s must not restart the minute: one second later, at 60 s after the first call, the
// next one goes through.
TEST_F(SmsLogin, TheServiceIsCalledAtMostOncePerPhonePerMinute) {
    Client a = connect();
    Client b = connect();
    ASSERT_EQ(askForCode(a, kPhone), "1");
    server.unixClock.advance(59);
    EXPECT_EQ(askForCode(b, kPhone), "-1") << "another connection, the same phone";
    EXPECT_EQ(delivered().size(), 1u);
    server.unixClock.advance(1);
    EXPECT_EQ(askForCode(b, kPhone), "1");
    EXPECT_EQ(delivered().size(), 2u);
}

TEST_F(SmsLogin, AConnectionMayAskForFiveCodesAnHour) {
    Client client = connect();
    for (int i = 0; i < 5; ++i) {
        // Each request names a different phone, ending in 0 to 4, so the one-minute limit per
        // phone stays out of the way and the sixth request can fail on the connection's own limit.
        const std::string phone = "0912000000" + std::to_string(i);
        EXPECT_EQ(askForCode(client, phone), "1") << i;
    }
    EXPECT_EQ(askForCode(client, "09120000009"), "-1");
    EXPECT_EQ(delivered().size(), 5u);
    // The five requests were made without moving this clock, so one hour later they have left the
    // count together.
    server.unixClock.advance(3600);
    EXPECT_EQ(askForCode(client, "09120000009"), "1");
}

// The cases are ten digits, twelve digits, a letter in the last place, a plus sign within the
// right length, a leading space, and Arabic-Indic digits. The last differ from the Persian digits
// in their code points and are not converted.
TEST_F(SmsLogin, PhonesOfAnyOtherShapeAreRefusedWithoutACall) {
    Client client = connect();
    for (const std::string phone : {"0912123456", "091212345678", "0912123456x", "+9891212345",
                                    " 09121234567", "٠٩١٢١٢٣٤٥٦٧"}) {
        EXPECT_EQ(askForCode(client, phone), "-1") << phone;
    }
    EXPECT_TRUE(delivered().empty());
    EXPECT_TRUE(smsRecords().empty());

    // An empty phone gets no answer at all.
    request(client, NetMsg_Main::sendsms, "");
    server.frames(5);
    // Six is one refusal for each phone in the loop above, so the empty phone added nothing.
    EXPECT_EQ(client.withCode(code(NetMsg_Main::sendsms)).size(), 6u);
}

// The code is stored even though the service failed. Once the minute has passed, the next request
// delivers that same stored code instead of making a new one.
TEST_F(SmsLogin, AServiceErrorAnswersMinusOneAndKeepsTheCode) {
    Client client = connect();
    server.sms->answerWith(500);
    engine::LogCapture log;
    EXPECT_EQ(askForCode(client, kPhone), "-1");
    EXPECT_TRUE(log.contains("Status Code: 500"));
    ASSERT_EQ(smsRecords().size(), 1u);
    const auto kept = smsRecords()[0];

    server.sms->answerWith(200);
    server.unixClock.advance(60);
    EXPECT_EQ(askForCode(client, kPhone), "1");
    EXPECT_EQ(lastDeliveredCode(), kept.code.value_or(""));
}

TEST_F(SmsLogin, AnUnreachableServiceAnswersMinusOne) {
    server.sms->answerWith(0);  // no answer came: nothing listens at the address
    Client client = connect();
    EXPECT_EQ(askForCode(client, kPhone), "-1");
}

TEST_F(SmsLogin, ACallThatCannotBeStartedAnswersMinusOneAtOnce) {
    Client client = connect();
    server.sms->refuseNextCall();
    request(client, NetMsg_Main::sendsms, kPhone);
    // Two frames are enough because there is no call to wait for. The refusal applies to one call,
    // so the request a minute later succeeds with the code already on record.
    server.frames(2);
    const auto answers = client.withCode(code(NetMsg_Main::sendsms));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data, "-1");
    EXPECT_TRUE(delivered().empty());
    ASSERT_EQ(smsRecords().size(), 1u) << "the code waits for the next request";

    server.unixClock.advance(60);
    EXPECT_EQ(askForCode(client, kPhone), "1");
    EXPECT_EQ(lastDeliveredCode(), smsRecords()[0].code.value_or(""));
}

TEST_F(SmsLogin, AServiceThatNeverAnswersIsGivenUpAtTheDeadline) {
    server.sms->neverAnswer();
    Client client = connect();
    engine::LogCapture log;
    request(client, NetMsg_Main::sendsms, kPhone);
    // The first run stops one second short of the deadline, where no answer may exist yet. The
    // next 1.1 s carry the clock just past it, and the client then gets a single refusal, logged
    // as status 0, while the pending call is abandoned.
    server.runFor(sms::kAnswerDeadlineSeconds - 1);
    EXPECT_TRUE(client.withCode(code(NetMsg_Main::sendsms)).empty());
    server.runFor(1.1);
    const auto answers = client.withCode(code(NetMsg_Main::sendsms));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data, "-1");
    EXPECT_TRUE(log.contains("Status Code: 0"));
    EXPECT_EQ(server.sms->abandoned, 1);
}

TEST_F(SmsLogin, NoLogLineNamesThePhoneTheCodeOrTheKey) {
    Client client = connect();
    engine::LogCapture log;
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const std::string code = lastDeliveredCode();
    // A wrong and a right verification are both made while the log is captured, so the lines of
    // either path are searched too.
    verify(client, std::string(kPhone) + ",0000");
    verify(client, std::string(kPhone) + "," + code);
    // With no lines captured the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) {
        // The phone is searched without its leading 0, so the local form and the +98 form are both
        // caught.
        EXPECT_EQ(line.find("9121234567"), std::string::npos) << line;
        EXPECT_EQ(line.find(code), std::string::npos) << line;
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
}

TEST_F(SmsLogin, TheRightCodeAnswersOnceAndOnlyWithinItsLife) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const std::string code = lastDeliveredCode();
    EXPECT_EQ(verify(client, std::string(kPhone) + "," + code), "1");
    // A correct code deletes its record, and that is what makes the second use of the same code
    // fail.
    EXPECT_TRUE(smsRecords().empty());
    EXPECT_EQ(verify(client, std::string(kPhone) + "," + code), "-1") << "used up";

    server.unixClock.advance(600);
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const std::string second = lastDeliveredCode();
    // The life ends at exactly 600 s, not after it: a code is good at 599 s, as the next test
    // shows, and already refused at 600 s.
    server.unixClock.advance(600);
    EXPECT_EQ(verify(client, std::string(kPhone) + "," + second), "-1") << "600 s: expired";
    server.unixClock.advance(1);
    EXPECT_EQ(verify(client, std::string(kPhone) + "," + second), "-1") << "601 s";
}

TEST_F(SmsLogin, VerifyingJustBeforeTheEndWorksAndAt601SecondsFails) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const std::string code = lastDeliveredCode();
    server.unixClock.advance(601);
    EXPECT_EQ(verify(client, std::string(kPhone) + "," + code), "-1");

    Client other = connect();
    // The long pause takes the clock far beyond the first code's life and the per-minute limit, so
    // the second half starts with a new code of its own.
    server.unixClock.advance(1000);
    ASSERT_EQ(askForCode(other, kPhone), "1");
    server.unixClock.advance(599);
    EXPECT_EQ(verify(other, std::string(kPhone) + "," + lastDeliveredCode()), "1");
}

// Gives a four-digit code that is sure to differ from the right one. A fixed wrong code would by
// chance be the right one in some runs.
std::string wrongCodeFor(const std::string& code) {
    return code == "1000" ? "1001" : "1000";
}

TEST_F(SmsLogin, WrongCodesKeepTheRecordUntilTheFifth) {
    struct Case {
        int wrongTries;
        const char* rightAnswer;
    } cases[] = {{4, "1"}, {5, "-1"}};
    for (const auto& c : cases) {
        Client client = connect();
        // An hour clears the per-phone minute and outlasts a code from the previous round, so both
        // rounds start alike. The new client also has its own count of requests.
        server.unixClock.advance(3600);
        ASSERT_EQ(askForCode(client, kPhone), "1");
        const std::string code = lastDeliveredCode();
        for (int i = 0; i < c.wrongTries; ++i) {
            EXPECT_EQ(verify(client, std::string(kPhone) + "," + wrongCodeFor(code)), "-1");
            // The record survives wrong tries one to four (i from 0 to 3) and is gone after the
            // fifth (i = 4). From then on even the right code has nothing to match.
            EXPECT_EQ(smsRecords().size(), i + 1 < 5 ? 1u : 0u) << "after wrong try " << i + 1;
        }
        EXPECT_EQ(verify(client, std::string(kPhone) + "," + code), c.rightAnswer)
            << c.wrongTries << " wrong tries";
    }
}

// Eight wrong tries are made in total, more than the five that end a code, but four fall on each
// record. If the count belonged to the phone instead of the record, the last verification would
// fail.
TEST_F(SmsLogin, ANewCodeStartsTheWrongTriesAfresh) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPhone), "1");
    for (int i = 0; i < 4; ++i)
        verify(client, std::string(kPhone) + "," + wrongCodeFor(lastDeliveredCode()));
    // At 600 s the first code has expired, so the next request makes a new record instead of
    // re-sending the old one.
    server.unixClock.advance(600);
    ASSERT_EQ(askForCode(client, kPhone), "1");
    for (int i = 0; i < 4; ++i)
        verify(client, std::string(kPhone) + "," + wrongCodeFor(lastDeliveredCode()));
    EXPECT_EQ(verify(client, std::string(kPhone) + "," + lastDeliveredCode()), "1");
}

TEST_F(SmsLogin, TheWrongTriesOfAWaitingCodeOutliveARestart) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPhone), "1");
    const std::string code = lastDeliveredCode();
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(verify(client, std::string(kPhone) + "," + wrongCodeFor(code)), "-1");

    // Four wrong tries are on record at this point. A count held in memory would begin again at
    // zero, and the next wrong try would leave the record in place.
    server.restart();
    server.frames(1);
    Client after = connect();
    EXPECT_EQ(verify(after, std::string(kPhone) + "," + wrongCodeFor(code)), "-1");
    EXPECT_TRUE(smsRecords().empty()) << "the fifth wrong try, counted across the restart";
    EXPECT_EQ(verify(after, std::string(kPhone) + "," + code), "-1");
}

TEST_F(SmsLogin, AWaitingCodeStoredWithoutATryCountStartsFromNone) {
    // The record is written straight to the store with no field for wrong tries, and reading it
    // must give zero. The four wrong tries that follow then count to 4, one short of the limit,
    // and the right code still works.
    db().documentStore().insertOne(store::Collection::Sms,
                                   {{"phoneNumber", kPhone},
                                    {"code", "4321"},
                                    {"time", std::to_string(server.unixClock.nowSeconds() + 600)}});
    Client client = connect();
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(verify(client, std::string(kPhone) + ",1234"), "-1");
    ASSERT_EQ(smsRecords().size(), 1u);
    EXPECT_EQ(smsRecords()[0].wrongTries, 4);
    EXPECT_EQ(verify(client, std::string(kPhone) + ",4321"), "1");
}

TEST_F(SmsLogin, AVerificationWithoutACommaGetsNoAnswer) {
    Client client = connect();
    ASSERT_EQ(askForCode(client, kPhone), "1");
    // Phone and code run together here, so they cannot be told apart. The empty result stands for
    // no answer, and the record stays for a proper attempt.
    EXPECT_EQ(verify(client, std::string(kPhone) + lastDeliveredCode()), "");
    EXPECT_EQ(smsRecords().size(), 1u);
}

}  // namespace
}  // namespace login_test
