// The reconnect rule and the name lookup off the frame.
#include <atomic>
#include <future>
#include <string>

#include "engine/log.h"
#include "tests/client/net/core_fixture.h"

namespace {

using core_testing::ConnectionCoreTest;

/// Starts with no server listening.
class ServerComesUpLate : public ConnectionCoreTest {
  public:
    ServerComesUpLate() { serverUp = false; }
};

TEST_F(ServerComesUpLate, OneFreshConnectASecondThenConnectedWithinASecondOfTheServer) {
    frame();
    ASSERT_EQ(driversMade, 1);
    // Each second exactly one more attempt, each on a driver of its own.
    for (int second = 1; second <= 7; ++second) {
        runFor(1.0);
        EXPECT_EQ(driversMade, second + 1) << "after " << second << " s";
    }
    runFor(8.0 - clock.now());
    EXPECT_FALSE(core->connectedToServer);
    EXPECT_TRUE(core->waiting);

    ASSERT_TRUE(server.listen(0));
    const double up = clock.now();
    ASSERT_TRUE(driver.runUntil([&] { return core->connectedToServer; }, 2));
    EXPECT_LE(clock.now() - up, 1.0 + clock.deltaTime());
    EXPECT_FALSE(core->waiting);
}

/// The server listens but never takes the connection in: every attempt goes unanswered.
class SilentServer : public ConnectionCoreTest {};

TEST_F(SilentServer, AnUnansweredAttemptIsClosedAfterASecondAndTheCountStartsAgainAfterSixty) {
    engine::LogCapture log;
    // The server never updates: nothing is answered.
    const testing_support::FrameDriver clientAlone(clock, [this] { engine.frame(); });
    clientAlone.frames();
    ASSERT_EQ(driversMade, 1);
    clientAlone.runFor(59.5);
    EXPECT_EQ(driversMade, 60);
    EXPECT_EQ(core->unansweredAttempts(), 59);
    EXPECT_FALSE(log.contains("has not answered"));
    clientAlone.runFor(1.0);
    EXPECT_EQ(driversMade, 61);
    EXPECT_EQ(core->unansweredAttempts(), 0);
    EXPECT_TRUE(log.contains("the server has not answered 60 connect attempts; trying on"));
}

/// The server's name is looked up with a resolver that answers only when the test says.
class HangingLookup : public ConnectionCoreTest {
  protected:
    void tweak(client::ConnectionCoreSettings& settings) override {
        settings.serverData.connectToVPS = true;
        settings.serverData.serverOnlineIP = "play.example";
        settings.resolve = [this](const std::string&) {
            ++lookups;
            release.wait();
            client::NameLookup found;
            found.addresses = {{client::ResolvedAddress::Family::IPv4, "127.0.0.1"}};
            return found;
        };
        // The default runner: a thread of its own.
    }
    void TearDown() override {
        if (!answered) {
            answered = true;
            answer.set_value();
        }
        core->waitForLookup();
        ConnectionCoreTest::TearDown();
    }

    std::promise<void> answer;
    std::shared_future<void> release = answer.get_future().share();
    std::atomic<int> lookups = 0;
    bool answered = false;
};

TEST_F(HangingLookup, FramesGoOnForFiveSecondsAndTheAnswerThenConnects) {
    frame();
    ASSERT_TRUE(core->lookingUpServer());
    const int ticksBefore = core->counterServerTimer;
    const auto framesBefore = clock.frameCount();
    runFor(5.0);
    // The frame never waited for the lookup: the clock ticked once a second and no
    // second lookup was started while the first one hangs.
    EXPECT_GE(clock.frameCount() - framesBefore, 100u);
    EXPECT_EQ(core->counterServerTimer - ticksBefore, 5);
    EXPECT_TRUE(core->lookingUpServer());
    EXPECT_TRUE(core->waiting);
    EXPECT_FALSE(core->hasConnectionHandle());

    answered = true;
    answer.set_value();
    core->waitForLookup();
    EXPECT_EQ(lookups.load(), 1);
    frame();
    EXPECT_EQ(core->serverEndPoint.address, "127.0.0.1");
    frame();
    EXPECT_TRUE(core->connectedToServer);
}

}  // namespace
