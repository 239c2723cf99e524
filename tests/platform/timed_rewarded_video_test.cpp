// The desktop's timed rewarded video on a fake frame clock: its refusals, a showing
// watched to its end, one closed early, and what a response id is good for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "platform/timed_rewarded_video.h"

namespace {

using platform::TimedRewardedVideo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kKey(70, 'k');
const std::string kZone = "0123456789abcdef01234567";

// A clock, the stand-in and the record of every callback it made.
struct Rig {
    // The step has to equal the 0.1 that runFor counts by, or the seconds named in the tests would
    // no longer match the time on the clock.
    explicit Rig(platform::TimedRewardedVideoSettings settings = {}) : video(clock, settings) {
        clock.setStep(0.1);
    }
    // Runs one frame per tenth of a second, moving the clock before the update. The 1e-9 absorbs
    // rounding: ten additions of 0.1 come to slightly less than 1, so runFor(1) would otherwise
    // run an eleventh frame.
    void runFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock.beginFrame();
            video.Update();
        }
    }
    // Runs one frame after the call to leave room for its answer, so a test that compares the
    // whole record has to count the "initialized" entry too.
    void start(const std::string& key = kKey) {
        video.Initialize(
            key, [this](const std::string& name) { events.push_back("initialized " + name); },
            [this](const std::string& e) { events.push_back("failed " + e); });
        runFor(0.1);
    }
    void request(const std::string& zone = kZone) {
        video.RequestAd(
            zone,
            [this](const std::string& id) {
                responseId = id;
                events.push_back("response");
            },
            [this](const std::string& e) { events.push_back("error " + e); });
    }
    void show(const std::string& id) {
        video.ShowAd(
            id, {[this] { events.push_back("opened"); }, [this] { events.push_back("rewarded"); },
                 [this] { events.push_back("closed"); },
                 [this](const std::string& e) { events.push_back("show error " + e); }});
    }

    // Has to stay declared before video, whose constructor is given this clock: members are built
    // in the order of declaration.
    engine::FakeFrameClock clock;
    TimedRewardedVideo video;
    std::vector<std::string> events;
    std::string responseId;
};

TEST(TimedRewardedVideo, AVideoWatchedToItsEndOpensRewardsAndCloses) {
    Rig rig;
    rig.start();
    rig.video.SetUserConsent(true);
    rig.request();
    rig.runFor(0.5);
    EXPECT_THAT(rig.events, ElementsAre("initialized desktop stand-in")) << "it takes a second";
    // With the 0.5 before it this makes 1.1 seconds, one frame past the second that loading takes.
    rig.runFor(0.6);
    ASSERT_EQ(rig.events.back(), "response");

    rig.events.clear();
    rig.show(rig.responseId);
    EXPECT_THAT(rig.events, IsEmpty()) << "nothing answers from inside the call";
    rig.runFor(0.1);
    EXPECT_THAT(rig.events, ElementsAre("opened"));
    EXPECT_TRUE(rig.video.showing());
    EXPECT_EQ(rig.video.secondsLeft(), 5);
    // About half a second remains after this, and secondsLeft still says 1: the countdown rounds
    // up and does not reach 0 while the video runs.
    rig.runFor(4.5);
    EXPECT_EQ(rig.video.secondsLeft(), 1);
    rig.runFor(0.6);
    EXPECT_THAT(rig.events, ElementsAre("opened", "rewarded", "closed"));
    EXPECT_FALSE(rig.video.showing());
    EXPECT_TRUE(rig.video.consentGiven());
}

TEST(TimedRewardedVideo, AVideoClosedEarlyClosesWithoutTheReward) {
    Rig rig;
    rig.start();
    rig.request();
    rig.runFor(1.1);
    rig.show(rig.responseId);
    rig.runFor(2);
    rig.video.Close();
    // Runs well past the five seconds of a full showing, so a reward or a second "closed" still
    // pending after Close would turn up in the record.
    rig.runFor(6);
    EXPECT_THAT(rig.events,
                ElementsAre("initialized desktop stand-in", "response", "opened", "closed"));
}

TEST(TimedRewardedVideo, RefusesWhatTheServiceWouldRefuse) {
    struct Case {
        const char* name;
        std::string key;
        std::string zone;
        bool hasFill;
        const char* error;
    };
    const Case cases[] = {
        {"a key of capitals", std::string(70, 'K'), kZone, true,
         "error the service has not started"},
        {"a short key", std::string(69, 'k'), kZone, true, "error the service has not started"},
        {"a zone that is not hexadecimal", kKey, "0123456789abcdef0123456z", true,
         "error unknown zone 0123456789abcdef0123456z"},
        {"a short zone", kKey, "0123", true, "error unknown zone 0123"},
        {"no video to give", kKey, kZone, false, "error no video to show"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rig rig({1, 5, k.hasFill});
        rig.start(k.key);
        rig.request(k.zone);
        // Longer than the second a load takes, so a response granted by mistake would have arrived
        // and filled responseId.
        rig.runFor(2);
        EXPECT_EQ(rig.events.back(), k.error);
        EXPECT_EQ(rig.responseId, "");
    }
}

TEST(TimedRewardedVideo, AResponseIdShowsOnceAndOneShowingAtATime) {
    Rig rig;
    rig.start();
    rig.request();
    rig.runFor(1.1);
    const std::string first = rig.responseId;
    rig.request();
    rig.runFor(1.1);
    ASSERT_NE(rig.responseId, first);
    rig.show("no-such-id");
    rig.runFor(0.1);
    EXPECT_EQ(rig.events.back(), "show error no video loaded under no-such-id");
    // Both calls come before the next frame, so the second is refused although the first has not
    // yet had a frame in which to report "opened".
    rig.show(first);
    rig.show(rig.responseId);
    rig.runFor(0.1);
    EXPECT_EQ(rig.events.back(), "show error a video is already showing");
    rig.runFor(5);
    // The first showing is over by now, so the refusal names the id and not a running video:
    // showing a video uses up its id.
    rig.show(first);
    rig.runFor(0.1);
    EXPECT_EQ(rig.events.back(), "show error no video loaded under " + first);
}

TEST(TimedRewardedVideo, AnAbandonedShowingReportsNothingMore) {
    Rig rig;
    rig.start();
    rig.request();
    rig.runFor(1.1);
    rig.show(rig.responseId);
    rig.runFor(1);
    rig.video.Abandon();
    // Cleared after Abandon, so the check below covers just what later frames report, the usual
    // "rewarded" and "closed" included.
    rig.events.clear();
    rig.runFor(6);
    EXPECT_THAT(rig.events, IsEmpty());
    EXPECT_FALSE(rig.video.showing());
}

}  // namespace
