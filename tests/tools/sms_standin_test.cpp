// The HTTP client against the local SMS stand-in: what counts as sent, and what
// the stand-in accepts.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/http_client.h"
#include "tools/sms_standin/sms_standin.h"

namespace {

constexpr const char* kBody =
    R"({"code": "abcdefghij12345","sender": "+98100020003000","recipient": "+989121234567","variable": {"verification-code": "4821"}})";

// Polls until the request finishes; bounded so that a fault fails the test instead of hanging.
platform::HttpResult finish(platform::HttpClient& client, platform::HttpClient::RequestId id) {
    // 2000 rounds of 5 ms come to at least 10 seconds, well past the 3-second limit that
    // `smsRequest` sets, so the client's own time-out ends a stuck request first.
    for (int i = 0; i < 2000; ++i) {
        client.poll();
        if (auto result = client.take(id))
            return *result;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "request did not finish";
    return {};
}

platform::HttpRequest smsRequest(const std::string& url, const std::string& key) {
    platform::HttpRequest r;
    r.url = url;
    r.headers = {{"apikey", key}, {"Content-Type", "application/json"}};
    r.body = kBody;
    r.connectTimeoutMs = 1000;
    r.totalTimeoutMs = 3000;
    return r;
}

TEST(SmsStandin, AcceptsTheServiceRequestAndKeepsItsBytes) {
    tools::SmsStandin standin("key-123=");
    // Port 0 lets the system pick a free one, so `address()` is read after this call.
    ASSERT_TRUE(standin.bind(0));
    standin.startInBackground();
    platform::HttpClient client;
    const auto result = finish(client, client.start(smsRequest(standin.address(), "key-123=")));
    EXPECT_TRUE(result.succeeded());
    EXPECT_EQ(result.status, 200);
    const auto got = standin.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, kBody);
    EXPECT_EQ(got[0].recipient, "+989121234567");
    EXPECT_EQ(got[0].code, "4821");
    // The two headers go out in the order they were given.
    const auto keyAt = got[0].rawRequest.find("apikey: key-123=\r\n");
    const auto typeAt = got[0].rawRequest.find("Content-Type: application/json\r\n");
    ASSERT_NE(keyAt, std::string::npos);
    ASSERT_NE(typeAt, std::string::npos);
    EXPECT_LT(keyAt, typeAt);
    // `rfind` from position 0 can match just at the start, so this checks the request's first
    // line. The path in it came from `address()`.
    EXPECT_EQ(got[0].rawRequest.rfind("POST /api/v1/sms/pattern/normal/send HTTP/1.1\r\n", 0), 0u);
}

TEST(SmsStandin, OutcomesThatDoNotCountAsSent) {
    tools::SmsStandin standin("right-key=");
    ASSERT_TRUE(standin.bind(0));
    standin.startInBackground();
    platform::HttpClient client;

    EXPECT_EQ(finish(client, client.start(smsRequest(standin.address(), "wrong="))).status, 401);

    // The key is the right one, so the path alone is what makes this request fail.
    auto wrongPath =
        smsRequest("http://127.0.0.1:" + std::to_string(standin.port()) + "/x", "right-key=");
    EXPECT_FALSE(finish(client, client.start(wrongPath)).succeeded());

    standin.answerWith(500);
    const auto failing = finish(client, client.start(smsRequest(standin.address(), "right-key=")));
    // A 500 is still an answer: `answered` tells that a response came, `succeeded` that it counts
    // as sent.
    EXPECT_TRUE(failing.answered);
    EXPECT_FALSE(failing.succeeded());
    standin.stop();

    // Nobody listening: no answer at all.
    std::string deadAddress;
    {
        tools::SmsStandin closed;
        ASSERT_TRUE(closed.bind(0));
        deadAddress = closed.address();
    }
    const auto dead = finish(client, client.start(smsRequest(deadAddress, "k")));
    EXPECT_FALSE(dead.answered);
}

TEST(HttpClient, RefusesSchemesOtherThanTheWebOnes) {
    platform::HttpClient client;
    auto r = smsRequest("file:///etc/passwd", "k");
    // The refusal arrives as a finished request without an answer, so `finish` returns at once
    // instead of running out of rounds.
    EXPECT_FALSE(finish(client, client.start(r)).answered);
}

}  // namespace
