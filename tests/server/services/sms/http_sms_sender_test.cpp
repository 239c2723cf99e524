// The HTTP sender of the login codes where no service is needed: a call that libcurl
// will not even queue is over at once, unanswered, so the player is told at once.
#include <gtest/gtest.h>

#include "server/services/sms/http_sms_sender.h"
#include "tests/server/services/sms/curl_add_fault.h"

namespace {

TEST(HttpSmsSender, ACallLibcurlRefusesToQueueFinishesAtOnceWithNoAnswer) {
    sms::HttpSmsSender sender;
    const server::SmsServiceSettings settings{"http://127.0.0.1:9/send", "key", "template",
                                              "+9810001234"};
    sms::SmsSender::Ticket ticket = 0;
    {
        testing_support::CurlAddFault refused;
        ticket = sender.send(settings, "09121234567", "1234");
    }
    EXPECT_EQ(sender.outcome(ticket), 0);
    EXPECT_EQ(sender.outcome(ticket), std::nullopt) << "an outcome is reported once";
}

}  // namespace
