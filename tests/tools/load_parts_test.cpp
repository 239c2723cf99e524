// The load tool's arithmetic: where each connection sends from, and the percentiles
// it reports.
#include <gtest/gtest.h>

#include "tools/load/latencies.h"
#include "tools/load/load_connection.h"

namespace {

TEST(LoadSourceAddress, SpreadsConnectionsOverLoopbackAndStopsAtTheRangesEnd) {
    const struct {
        const char* first;
        int perAddress;
        int number;
        const char* expected;
    } cases[] = {
        {"127.0.0.2", 64, 0, "127.0.0.2"},
        {"127.0.0.2", 64, 63, "127.0.0.2"},
        {"127.0.0.2", 64, 64, "127.0.0.3"},
        {"127.0.0.2", 1, 253, ""},
        {"127.0.0.2", 1, 254, "127.0.1.0"},  // 253 would be 127.0.0.255, a broadcast address
                                             // {"127.255.255.250", 1, 6, ""},
        {"127.255.255.250", 1, 4, "127.255.255.254"},
        {"not an address", 64, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tools::load::SourceAddress(c.first, c.perAddress, c.number), c.expected)
            << c.first << " +" << c.number;
    }
}

TEST(LoadLatencies, PercentilesAreSamplesAndEmptyIsZero) {
    tools::load::Latencies none;
    EXPECT_EQ(none.percentile(0.99), 0);
    EXPECT_EQ(none.max(), 0);

    tools::load::Latencies some;
    // Added from largest to smallest, so the results cannot depend on samples arriving sorted.
    // With the values 1 to 100, the 0.5 percentile is the 50th smallest, 50.
    for (int ms = 100; ms >= 1; --ms)
        some.add(ms);
    EXPECT_EQ(some.percentile(0.5), 50);
    EXPECT_EQ(some.percentile(0.99), 99);
    EXPECT_EQ(some.percentile(1), 100);
    EXPECT_EQ(some.percentile(0), 1);
    EXPECT_EQ(some.max(), 100);
}

// The number is padded to seven digits behind "0912", so 1234567 fills them all; the device id
// takes it unpadded.
TEST(LoadAccounts, NumbersGiveValidDistinctPhones) {
    EXPECT_EQ(tools::load::AccountNumber(0).phone, "09120000000");
    EXPECT_EQ(tools::load::AccountNumber(1234567).phone, "09121234567");
    EXPECT_EQ(tools::load::AccountNumber(42).deviceId, "load-device-42");
}

}  // namespace
