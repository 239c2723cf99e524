/*
 * Tests the narrator's spoken announcements by their clips and times, and the reading of the clip
 * manifest. NarratorRig runs a MainSounder on a fake clock with a FakeVoice that records events
 * instead of making sound; a test starts an announcement, runs frames, then compares the recorded
 * events with a timeline. The last test uses the real recordings, so it needs the asset folder on
 * disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/match_board/main_sounder.h"
#include "engine/engine.h"
#include "tests/support/engine_driver.h"
#include "ui/asset_paths.h"

namespace match_board {
namespace {

/// A voice on the engine's frame clock: every clip lasts as long as the table says, and
/// each play or stop is noted with the time it happened.
class FakeVoice final : public NarratorVoice {
  public:
    // Keeps a reference, so the clock must outlive the voice.
    explicit FakeVoice(const engine::FrameClock& clock) : clock_(clock) {}
    void play(const std::string& clip) override {
        // An empty clip leaves no event and does not disturb the one playing.
        if (clip.empty())
            return;
        events.push_back({clock_.now(), "play " + clip});
        until_ = clock_.now() + clipSeconds(clip);
    }
    bool isPlaying() const override { return clock_.now() < until_; }
    void stop() override {
        // Noted even when nothing is playing, so a needless stop would add an event and upset the
        // count in expectHeard.
        events.push_back({clock_.now(), "stop"});
        until_ = 0;
    }
    double clipSeconds(const std::string& clip) override {
        const auto it = lengths.find(clip);
        // Clips without a listed length last one second.
        return it == lengths.end() ? 1.0 : it->second;
    }
    struct Event {
        double at;
        std::string what;
    };
    std::vector<Event> events;
    std::map<std::string, double> lengths;

  private:
    const engine::FrameClock& clock_;
    double until_ = 0;
};

constexpr double kStep = 0.01;

// Members are built in the order written, so the clock has to stay above the engine, driver and
// voice that refer to it. Lambdas here capture the rig's address, so it must not be copied or
// moved.
struct NarratorRig {
    engine::FakeFrameClock clock{kStep};
    engine::FakeUnixClock unix;
    engine::Engine engine{clock, unix, 3};
    testing_support::FrameDriver driver{clock, [this] { engine.frame(); }, kStep / 2};
    FakeVoice voice{clock};
    std::vector<std::string> effects;
    std::vector<std::string> seats{"11111111", "22222222", "33333333", "44444444", "55555555"};
    MainSounder* sounder = nullptr;

    NarratorRig() {
        // The words after the tabs are placeholders: clips are named by list and position, so the
        // third Player line becomes "narrator/Player_2".
        NarratorClips clips = ReadNarratorManifest(
            "Player\ta\nPlayer\tb\nPlayer\tc\nPlayer\td\nPlayer\te\n"
            "Coin2\tx\nInCome\ty\nDeleteAfter\tk\nDeleteAfter\to\nDeleteAfter\tw\n"
            "InviteChallenge\tq\nBozorgzade\tz\n");
        // Ten effect slots with a clip at number 8 alone, which lets a test ask for an empty slot
        // as well as one past the end.
        clips.Effect = {"", "", "", "", "", "", "", "", "effect_8", ""};
        voice.lengths = {{"narrator/Player_2", 0.8},
                         {"narrator/Player_0", 0.5},
                         {"narrator/InviteChallenge_0", 0.6}};
        engine.frame();
        sounder = &engine.activeScene().add<MainSounder>(
            std::move(clips), voice,
            [this](const std::string& clip, float volume) {
                // Three characters keep one decimal of the volume: 0.4 prints as "0.400000" and is
                // noted as "0.4".
                effects.push_back(clip + "@" + std::to_string(volume).substr(0, 3));
            },
            [this](const std::string& id) {
                for (std::size_t i = 0; i < seats.size(); ++i) {
                    if (seats[i] == id)
                        return static_cast<int>(i);
                }
                // An id without a seat gives -1, which the narrator is expected to voice as seat
                // 0.
                return -1;
            });
    }
    /// Frames for `seconds`, to the nearest whole frame.
    void runFor(double seconds) { driver.runFor(seconds); }
};

/// One expected play or stop, `at` seconds after the announcement began.
struct Heard {
    std::string what;
    double at;
};

/// The voice's events after `from` against the expected ones: each wait may end a frame
/// late, so a clip after several waits may come a few frames after its sum.
void expectHeard(const FakeVoice& voice, double from, const std::vector<Heard>& expected,
                 const std::string& name) {
    // A fatal check in a helper leaves just the helper, so the caller's later rows still run; it
    // also keeps the loop below within the recorded events.
    ASSERT_EQ(voice.events.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(voice.events[i].what, expected[i].what) << name << " #" << i;
        EXPECT_NEAR(voice.events[i].at - from, expected[i].at, 5.5 * kStep) << name << " #" << i;
    }
}

// Each announcement on a quiet narrator, and the clips it plays when. A frame of
// 0.01 s lies between a wait's end and the step after it.
struct TimelineCase {
    const char* name;
    std::function<void(MainSounder&)> start;
    std::vector<Heard> expected;
};

TEST(Narrator, AnnouncementsFollowTheirTimeline) {
    // The times are sums of waits. In the first row the name starts at 0.10 and lasts 0.8, then
    // come the 0.2 gap, another 0.1 before playing and one 0.01 frame: 1.21. After a lead-in, as
    // in the loss of both cards, there is no gap: 1.10 + 0.5 + 0.1 + 0.01 = 1.71.
    const std::vector<TimelineCase> cases = {
        {"third seat then its two-coin sentence",
         [](MainSounder& s) { s.playSoundTwoFactor("33333333", "coin2"); },
         {{"play narrator/Player_2", 0.10}, {"play narrator/Coin2_0", 1.21}}},
        {"an unknown id is voiced as seat 0",
         [](MainSounder& s) { s.playSoundTwoFactor("99999999", "coin2"); },
         {{"play narrator/Player_0", 0.10}, {"play narrator/Coin2_0", 0.91}}},
        {"an unknown key still names the seat",
         [](MainSounder& s) { s.playSoundTwoFactor("33333333", "nothing"); },
         {{"play narrator/Player_2", 0.10}}},
        {"both cards lost: a second's pause, the seat, no 0.2 s gap",
         [](MainSounder& s) { s.playSoundDeleteAfter("11111111", 2); },
         {{"play narrator/Player_0", 1.10}, {"play narrator/DeleteAfter_2", 1.71}}},
        {"a sentence alone",
         [](MainSounder& s) { s.playSound("income"); },
         {{"play narrator/InCome_0", 0.10}}},
        {"a lead-in, the seat, then the claim",
         [](MainSounder& s) {
             s.playSoundTwoFactorTogether("11111111", "bozorgzade", "invitechallenge");
         },
         {{"play narrator/InviteChallenge_0", 0.10},
          {"play narrator/Player_0", 0.81},
          {"play narrator/Bozorgzade_0", 1.62}}},
        {"no lead-in key: nothing at all",
         [](MainSounder& s) { s.playSoundTwoFactorTogether("11111111", "bozorgzade", ""); },
         {}},
    };
    for (const auto& c : cases) {
        NarratorRig rig;
        const double from = rig.clock.now();
        c.start(*rig.sounder);
        // Runs well past the last expected clip, so an extra event afterwards would be caught by
        // the count.
        rig.runFor(4);
        expectHeard(rig.voice, from, c.expected, c.name);
    }
}

TEST(Narrator, ANewerSentenceCutsTheOlderAtItsFirstStop) {
    NarratorRig rig;
    // Both clips are long enough to be cut: the name would last until 2.10 and the income sentence
    // until 3.60. The older routine waits out the name's full length although it was cut at 0.50,
    // so its stop comes at 2.10 + 0.2 = 2.30.
    rig.voice.lengths["narrator/Player_2"] = 2.0;
    rig.voice.lengths["narrator/InCome_0"] = 3.0;
    const double from = rig.clock.now();
    rig.sounder->playSoundTwoFactor("33333333", "coin2");
    rig.runFor(0.5);
    rig.sounder->playSound("income");
    rig.runFor(4);
    // The seat name is cut at 0.5 by the newer sentence; the older routine goes on and
    // its own stop cuts the newer clip before its two-coin sentence.
    expectHeard(rig.voice, from,
                {{"play narrator/Player_2", 0.10},
                 {"stop", 0.50},
                 {"play narrator/InCome_0", 0.60},
                 {"stop", 2.30},
                 {"play narrator/Coin2_0", 2.40}},
                "cut");
}

TEST(Narrator, EffectsPlayBesideSpeechAtTheirVolume) {
    NarratorRig rig;
    rig.sounder->playSound("income");
    // The sentence starts at 0.10, so it is under way when the effects are asked for.
    rig.runFor(0.2);
    rig.sounder->PlaySoundEffect(8);
    rig.sounder->PlaySoundEffect(4);   // no clip at that number
    rig.sounder->PlaySoundEffect(42);  // past the list
    EXPECT_EQ(rig.effects, std::vector<std::string>{"effect_8@0.4"});
    EXPECT_TRUE(rig.voice.isPlaying());
}

TEST(NarratorManifest, NumbersEachListsClipsInOrder) {
    const NarratorClips clips = ReadNarratorManifest(
        "# comment\n\nPlayer\tone\nCoin1\tx\nPlayer\ttwo\nno tab here\n\tno list\n");
    // Numbers run separately in each list, so the Coin1 line between the two Player lines does not
    // shift them.
    EXPECT_EQ(clips.list("Player"),
              (std::vector<std::string>{"narrator/Player_0", "narrator/Player_1"}));
    EXPECT_EQ(clips.list("Coin1"), std::vector<std::string>{"narrator/Coin1_0"});
    EXPECT_TRUE(clips.list("Missing").empty());
    // The comment, the blank line, the line without a tab and the one with no list name add no
    // list, and neither does asking for a missing one.
    EXPECT_EQ(clips.lists.size(), 2u);
}

TEST(NarratorManifest, TheShippedRecordingsCoverEveryKey) {
    const NarratorClips clips = LoadNarratorClips(ui::defaultAssetRoot());
    // Keys spoken alone and keys spoken after a seat's name go through different lookups, hence
    // the two loops.
    for (const char* key : {"income", "loading", "invitechallenge", "successfulChallenge",
                            "failedChallenge", "coin2NotAllow", "safirChanged", "farmandeAcceptBaj",
                            "acceptcrossplay", "beforeStrako", "afterStrako"})
        EXPECT_FALSE(clips.list(*ListSpokenAlone(key)).empty()) << key;
    for (const char* key : {"coin1", "coin2", "coin2ok", "coin2Re", "accept", "resultchallenge",
                            "bozorgzade", "bozorgzadeok", "killer", "farmande", "safir"})
        EXPECT_FALSE(clips.list(*ListSpokenAfterSeat(key)).empty()) << key;
    // One name for each of the five seats; DeleteAfter needs three because it is indexed by a
    // number that reaches 2.
    EXPECT_GE(clips.list("Player").size(), 5u);
    EXPECT_GE(clips.list("DeleteAfter").size(), 3u);
    for (const auto& [name, list] : clips.lists) {
        // Opening the files catches a manifest entry whose recording is absent, which the list
        // checks above cannot see.
        for (const auto& clip : list)
            EXPECT_TRUE(std::ifstream(ui::defaultAssetRoot() + "/sounds/" + clip + ".ogg")) << clip;
    }
}

}  // namespace
}  // namespace match_board
