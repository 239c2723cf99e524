// The lucky wheel: its odds and stop angle, the free state and countdown, a spin
// earned by the stand-in video and reported to a scripted server, and what is shown
// of the server's credit (only what it credited, and only while the scene is open).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "client/lobby/common/wheel_rules.h"
#include "client/lobby/spin_manager.h"
#include "engine/random.h"
#include "protocol/numbers.h"
#include "protocol/wheel_table.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby::SpinManager;
using lobby_testing::LobbyClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Message codes. The account reply (8) is sent by the scripted server; 49 and 19 are counted among
// what the client sent.
constexpr int kAccount = 8, kWheelDate = 49, kIHaveGift = 19;
constexpr const char* kSpinNow = "رایگان بچرخون";
constexpr const char* kCredited = "هدیه شما به حساب کاربری شما اضافه شد";

// Reads the instance afresh at each call and dereferences it unchecked, so a wheel scene must be
// loaded first. Keeping the reference across a scene change would leave it pointing at the old
// wheel.
SpinManager& wheel() {
    return *SpinManager::Instance();
}

std::string caption() {
    return wheel().widgets().remindingFreeSpinNew->text();
}

bool spinUsable() {
    return wheel().widgets().spinBtnFreeNew->interactable();
}

// The next-spin time is set before the scene is entered, because the scene decides at its start
// whether the button is usable. The default "0" opens it free.
std::unique_ptr<LobbyClient> atWheel(const std::string& wheelDate = "0",
                                     lobby_testing::SceneOptions options = {}) {
    auto c = std::make_unique<LobbyClient>(options);
    c->connection().wheelDate = wheelDate;
    c->enterScene(client::kWheelSceneName);
    return c;
}

// The caption counts down to the next free spin (redrawn once a second, so it may be
// a second behind the clock).
void expectCountdownToNextSpin(LobbyClient& c) {
    const auto date = protocol::ParseInt64(c.connection().wheelDate);
    const auto now = protocol::ParseInt64(c.connection().serverUnixTime);
    ASSERT_TRUE(date && now);
    // Six hours are 21600 seconds; the lower bound leaves ten minutes for the time a test has
    // already run.
    EXPECT_GT(*date - *now, 21000);
    EXPECT_THAT(caption(), ::testing::AnyOf(lobby::WheelCountdownText(*date - *now),
                                            lobby::WheelCountdownText(*date - *now + 1)));
}

// Presses the free-spin button and lets the stand-in load and play its video.
void watchVideo(LobbyClient& c) {
    // A failed ASSERT leaves this helper but not the calling test, which then goes on.
    ASSERT_TRUE(c.click("spinBtnFreeNew"));
    c.runFor(1.1);
    EXPECT_TRUE(c.shown("videoCover")) << "the video plays over the scene";
    c.runFor(5.1);
    EXPECT_FALSE(c.shown("videoCover"));
}

// The slot a report to the server names, from "id,value,type".
const protocol::WheelSlot& reportedSlot(const std::string& data) {
    // Loaded once and kept for the whole run, so the returned reference stays valid after the
    // call.
    static const auto slots = protocol::LoadWheelTable(protocol::DefaultWheelTablePath()).value();
    const int drawn = wheel().SpinBoxFree().drawnSlot();
    // Slots count from 1 and the table from 0, so slot 3 is entry 2. If nothing was drawn yet and
    // the number is 0, the index wraps to a huge value and `at` throws instead of reading a wrong
    // entry.
    const protocol::WheelSlot& slot = slots.at(static_cast<std::size_t>(drawn - 1));
    EXPECT_EQ(data, "10000001," + std::to_string(slot.value) + "," + std::to_string(slot.type));
    return slot;
}

// Slots 1 to 4 share three quarters, 3/16 each, and 6 to 8 share the last quarter, 1/12 each; 4 ×
// 3/16 + 3 × 1/12 makes 1, leaving nothing for slot 5.
TEST(WheelRules, OverManySeededSpinsSlotFiveIsNeverWonAndSixToEightAQuarterOfTheTime) {
    // A fixed seed repeats the same draws on each run, so the tolerances below cannot fail by
    // chance on one run and pass on the next. A margin of 0.01 is 640 of the 64000 spins.
    engine::Random random(20261228);
    constexpr int kSpins = 64000;
    // Ten places let slot numbers 1 to 8 be used directly as indexes.
    std::array<int, 10> won{};
    for (int i = 0; i < kSpins; ++i) {
        const int slot = lobby::DrawWheelSlot(random);
        // These bounds must stop the test before the number is used as an index.
        ASSERT_GE(slot, 1);
        ASSERT_LE(slot, 8);
        ++won[static_cast<std::size_t>(slot)];
    }
    EXPECT_EQ(won[5], 0);
    const double highBand = (won[6] + won[7] + won[8]) / double(kSpins);
    EXPECT_NEAR(highBand, 0.25, 0.01);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_NEAR(won[slot] / double(kSpins), 3.0 / 16, 0.01) << "slot " << slot;
    for (int slot = 6; slot <= 8; ++slot)
        EXPECT_NEAR(won[slot] / double(kSpins), 1.0 / 12, 0.01) << "slot " << slot;
}

TEST(WheelRules, TheStopAngleBringsTheDrawnSlotUnderThePointer) {
    // Three turns are 1080 degrees and slot 2 adds 2 × 45, giving 1170. A wheel already standing
    // at 100 has 1070 left to go.
    EXPECT_DOUBLE_EQ(lobby::WheelSpinTarget(3, 45, 2, 0), 1170);
    EXPECT_DOUBLE_EQ(lobby::WheelSpinTarget(3, 45, 2, 100), 1070) << "counted from where it stands";
    for (int slot = 1; slot <= 8; ++slot) {
        const double stop = lobby::WheelSpinTarget(3, 45, slot, 0);
        // Labels count from 0, so slot 1 is label 0, and an angle of 0 means it is under the
        // pointer.
        EXPECT_NEAR(lobby::WheelLabelAngle(slot - 1, 45, stop), 0, 1e-9) << "slot " << slot;
        // `slot % 8` is the index of the following label, wrapping from slot 8 to label 0; it must
        // lie clear of the pointer.
        EXPECT_GT(lobby::WheelLabelAngle(slot % 8, 45, stop), 1) << "only slot " << slot;
    }
}

// Coins count as the rise in the balance, with a fall or an unreadable balance giving 0. VIP
// counts as days added to the end: when one is still running, the new end is compared with the old
// one, so day 11 against day 10 is 1 and not 11. With an expired or missing end, the days count
// from now.
TEST(WheelRules, WhatTheServerCreditedIsReadFromTheMoneyBeforeAndAfter) {
    const std::int64_t now = 1'700'000'000;
    const std::string later = std::to_string(now + 86400 * 10);
    struct Case {
        const char* name;
        int type;
        lobby::MoneyFields before, after;
        int credited;
    };
    const Case cases[] = {
        {"coins added", 1, {"1000", 0, "0"}, {"1500", 0, "0"}, 500},
        {"no coins added", 1, {"1000", 0, "0"}, {"1000", 0, "0"}, 0},
        {"coins taken are no prize", 1, {"1000", 0, "0"}, {"800", 0, "0"}, 0},
        {"an unreadable balance", 1, {"", 0, "0"}, {"1500", 0, "0"}, 0},
        {"VIP from nothing", 2, {"1000", 0, "0"}, {"1000", 1, std::to_string(now + 3 * 86400)}, 3},
        {"VIP added to VIP",
         2,
         {"1000", 1, later},
         {"1000", 1, std::to_string(now + 86400 * 11)},
         1},
        {"an expired end counts from now",
         2,
         {"1000", 0, std::to_string(now - 999)},
         {"1000", 1, std::to_string(now + 86400 + 20)},
         1},
        {"VIP unchanged", 2, {"1000", 1, later}, {"1000", 1, later}, 0},
        {"coins do not make VIP days", 2, {"1000", 0, "0"}, {"9000", 0, "0"}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(lobby::CreditedByServer(k.type, k.before, k.after, now), k.credited);
    }
    EXPECT_EQ(lobby::CreditedText(1, 500), "جایزه شما: 500 سکه");
    EXPECT_EQ(lobby::CreditedText(2, 3), "جایزه شما: 3 روز اشتراک");
}

// The button is set when the scene opens and stays so, while the caption keeps ticking. A date
// before the clock is free, one equal to it is not, though its caption already reads as free. For
// 1700018589 the wait is 18589 seconds: 5 hours, 9 minutes and 49 seconds. An empty date leaves
// the button usable and the caption blank.
TEST(WheelScene, OpensFreeOrWaitingFromTheNextSpinTime) {
    struct Case {
        const char* wheelDate;
        bool usable;
        const char* firstTick;
        const char* aSecondLater;
    };
    const Case cases[] = {
        {"0", true, kSpinNow, kSpinNow},
        {"", true, "", ""},
        {"1700000001", false, "00:00:01", kSpinNow},
        {"1700000000", false, kSpinNow, kSpinNow},
        {"1700018589", false, "05:09:49", "05:09:48"},
        {"1699999999", true, kSpinNow, kSpinNow},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("wheelDate \"") + k.wheelDate + "\"");
        LobbyClient c;
        c.connection().wheelDate = k.wheelDate;
        // The scene is opened by hand here, with the clock set after the version check and just
        // before the load, so the first tick counts from exactly 1700000000.
        c.connectAndAnswerVersion();
        c.connection().id = "10000001";
        c.connection().serverUnixTime = "1700000000";
        c.engine->loadScene(client::kWheelSceneName);
        c.frames(1);
        EXPECT_EQ(spinUsable(), k.usable);
        EXPECT_TRUE(c.shown("spinBoxFree"));
        EXPECT_EQ(caption(), k.firstTick);
        c.runFor(1.1);
        EXPECT_EQ(caption(), k.aSecondLater);
        EXPECT_EQ(spinUsable(), k.usable) << "the countdown never wakes the button";
    }
}

TEST(WheelScene, TheSlotsComeFromTheOneWheelTable) {
    auto c = atWheel();
    const auto slots = protocol::LoadWheelTable(protocol::DefaultWheelTablePath()).value();
    // Must hold before the loop, which indexes the labels by the table's positions.
    ASSERT_EQ(wheel().widgets().labels.size(), slots.size());
    EXPECT_EQ(wheel().SpinBoxFree().numberOfGift, 8);
    // Eight equal slots share the circle, 360 / 8.
    EXPECT_DOUBLE_EQ(wheel().SpinBoxFree().angleOfGift, 45);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(wheel().widgets().labels[i]->text(),
                  std::to_string(slots[i].value) + "\n" + slots[i].name);
}

// Follows one spin from start to end: video, reminder, the two reports, the turning wheel, the
// server's credit and then the prize text. The credit is sent while the wheel still turns, so the
// test also shows that it is held back until the wheel has stopped.
TEST(WheelScene, AWatchedVideoSpinsReportsFirstAndShowsWhatTheServerCredited) {
    auto c = atWheel();
    watchVideo(*c);
    ASSERT_EQ(c->notifications.size(), 1u) << "the wheel is free again in six hours";
    EXPECT_EQ(c->notifications[0].delaySeconds, 21600);
    EXPECT_EQ(c->notifications[0].title, "استراکو آنلاین");
    EXPECT_EQ(c->notifications[0].text, "گردونه شانس رایگان دوباره فعال شد، بچرخونش!");
    EXPECT_FALSE(spinUsable());
    // Within this second the wheel must have started and both reports must have reached the
    // server.
    c->runFor(1);

    ASSERT_TRUE(wheel().SpinBoxFree().spinning());
    EXPECT_THAT(c->server->dataOf(kWheelDate), ElementsAre("10000001"));
    ASSERT_EQ(c->server->count(kIHaveGift), 1u);
    std::vector<int> order;
    // `received` is in order of arrival; keeping just the two codes lets their order be compared
    // while other traffic is ignored.
    for (const auto& m : c->server->received)
        if (m.oprator == kWheelDate || m.oprator == kIHaveGift)
            order.push_back(m.oprator);
    EXPECT_THAT(order, ElementsAre(kWheelDate, kIHaveGift)) << "49 first, then 19";
    const protocol::WheelSlot& slot = reportedSlot(c->server->dataOf(kIHaveGift)[0]);
    EXPECT_NE(wheel().SpinBoxFree().drawnSlot(), 5);

    // The server credits the prize and sends the money text.
    const std::string coins = slot.type == 1 ? std::to_string(1000 + slot.value) : "1000";
    // Type 1 pays coins on top of the 1000 held, type 2 pays VIP days from the clock's start. A
    // coin slot of 500 would send "1500,0,0,1700021600,"; a VIP slot of 3 would send an end of
    // 1700259200.
    const std::string vip = slot.type == 2 ? "1" : "0";
    const std::string vipEnd =
        slot.type == 2 ? std::to_string(1700000000 + 86400 * slot.value) : "0";
    c->server->send(kAccount, coins + "," + vip + "," + vipEnd + ",1700021600,", 2);
    // The stopping time depends on the drawn slot, so the test waits for the stop itself, for up
    // to 60 seconds.
    ASSERT_TRUE(c->driver.runUntil([] { return !wheel().SpinBoxFree().spinning(); }, 60));
    c->runFor(1.9);
    EXPECT_EQ(c->toastText(), "") << "nothing is shown before the wheel has stood two seconds";
    // 1.9 and 0.2 seconds fall on either side of the two-second mark.
    c->runFor(0.2);
    const double stop = wheel().SpinBoxFree().angle();
    // The wheel started at 0, so it stands at three turns plus 45 degrees for each slot number;
    // for slot 2 that is 1170.
    EXPECT_NEAR(stop, 3 * 360 + 45 * wheel().SpinBoxFree().drawnSlot(), 1e-6);
    EXPECT_NEAR(lobby::WheelLabelAngle(wheel().SpinBoxFree().drawnSlot() - 1, 45, stop), 0, 1e-6);
    EXPECT_EQ(c->toastText(), kCredited);
    EXPECT_EQ(c->textOf("giftResult"), lobby::CreditedText(slot.type, slot.value));
    EXPECT_FALSE(spinUsable());
    EXPECT_EQ(c->connection().wheelDate, "1700021600") << "the server's time stays";
    expectCountdownToNextSpin(*c);
}

// The prize text depends on a change in the account, not on the drawn slot or on time passed. An
// account reply without the awaited gain must neither show a prize nor use up the wait, as the
// later reply still has to be recognised.
TEST(WheelScene, ACreditThatNeverComesIsNeverShownAndALateOneIsShownWhenItComes) {
    auto c = atWheel();
    watchVideo(*c);
    c->runFor(10);
    ASSERT_EQ(c->server->count(kIHaveGift), 1u);
    EXPECT_EQ(c->toastText(), "");
    EXPECT_EQ(c->textOf("giftResult"), "");
    EXPECT_FALSE(spinUsable());
    // The wheel waits for its next free spin all the same.
    expectCountdownToNextSpin(*c);

    // Another change of the account is no prize.
    c->server->send(kAccount, "1000,0,0,1700021600,", 2);
    c->runFor(0.5);
    EXPECT_EQ(c->toastText(), "");

    const protocol::WheelSlot& slot = reportedSlot(c->server->dataOf(kIHaveGift)[0]);
    // The amounts are chosen apart from the slot's own value, so showing the table's number would
    // fail. Coins rise by 777; the VIP end lies 999999 seconds after the clock's start, about 11.6
    // days, which is read as 12.
    const std::string coins = slot.type == 1 ? "1777" : "1000";
    const std::string vip = slot.type == 2 ? "1,1700999999" : "0,0";
    c->server->send(kAccount, coins + "," + vip + ",1700021600,", 2);
    c->runFor(0.5);
    EXPECT_EQ(c->toastText(), kCredited);
    EXPECT_EQ(c->textOf("giftResult"), lobby::CreditedText(slot.type, slot.type == 1 ? 777 : 12))
        << "what arrived";
}

// A video closed early and one that was not available both leave no earned spin, no report and no
// reminder, but just the first explains itself with a toast.
TEST(WheelScene, NoSpinWithoutAVideoWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool hasFill;
        bool closeEarly;
        const char* toast;
    };
    const Case cases[] = {
        {"closed early", true, true, "برای دریافت جایزه باید تبلیغ به شکل کامل مشاهده شود."},
        {"no video to show", false, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        lobby_testing::SceneOptions options;
        options.video.hasFill = k.hasFill;
        auto c = atWheel("0", options);
        ASSERT_TRUE(c->click("spinBtnFreeNew"));
        // Two seconds is past the loading and well inside the playing, so the close button is
        // there to press.
        c->runFor(2);
        if (k.closeEarly) {
            ASSERT_TRUE(c->click("videoClose"));
        }
        c->runFor(0.2);
        EXPECT_EQ(c->toastText(), k.toast);
        EXPECT_FALSE(c->shown("videoCover"));
        // Longer than a whole load and play, so a spin or report that was merely late would show
        // up here.
        c->runFor(8);
        EXPECT_EQ(c->server->count(kWheelDate), 0u);
        EXPECT_EQ(c->server->count(kIHaveGift), 0u);
        EXPECT_THAT(c->notifications, IsEmpty());
        EXPECT_FALSE(wheel().SpinBoxFree().allowSpin);
        EXPECT_TRUE(spinUsable()) << "the player may try again";
    }
}

// The connection drops while the video plays, so the spin is earned offline. `allowSpin` keeps it
// until the client is connected again, and the gift is then reported once.
TEST(WheelScene, AnEarnedSpinWaitsForTheConnection) {
    auto c = atWheel();
    ASSERT_TRUE(c->click("spinBtnFreeNew"));
    c->runFor(1.1);
    c->server->closeAll();
    // Closing alone would let the client reconnect; a silent server keeps it offline until the
    // video has ended.
    c->server->silent = true;
    c->runFor(8);
    ASSERT_FALSE(c->connection().connectedToServer);
    EXPECT_TRUE(wheel().SpinBoxFree().allowSpin);
    EXPECT_FALSE(wheel().SpinBoxFree().spinning());
    c->server->silent = false;
    ASSERT_TRUE(c->driver.runUntil([&] { return c->connection().connectedToServer; }, 5));
    // The waiting spin starts within about a second of the connection coming back.
    c->runFor(1.05);
    EXPECT_TRUE(wheel().SpinBoxFree().spinning());
    EXPECT_EQ(c->server->count(kIHaveGift), 1u);
}

TEST(WheelScene, WhatArrivesAfterTheSceneClosedIsDropped) {
    // A video that was still loading or playing when the scene went away.
    for (const double leaveAfter : {0.5, 3.0}) {
        // At 0.5 seconds the video is still loading and at 3 seconds it is playing, so both stages
        // are cut off by the scene change.
        SCOPED_TRACE(leaveAfter);
        auto c = atWheel();
        ASSERT_TRUE(c->click("spinBtnFreeNew"));
        c->runFor(leaveAfter);
        c->engine->loadScene(client::kHomeSceneName);
        // Outlasts the rest of the video, giving a late callback time to reach the closed scene.
        c->runFor(8);
        EXPECT_EQ(c->sceneName(), client::kHomeSceneName);
        EXPECT_EQ(c->server->count(kIHaveGift), 0u);
        EXPECT_THAT(c->notifications, IsEmpty());
    }
    // A credit that comes after the player left: the balance is kept, the wheel shows nothing.
    auto c = atWheel();
    watchVideo(*c);
    c->runFor(1);
    // Makes sure a credit is really awaited on leaving; without a report, the silence checked
    // below would prove nothing.
    ASSERT_EQ(c->server->count(kIHaveGift), 1u);
    ASSERT_TRUE(c->click("GoMain"));
    c->runFor(0.5);
    c->server->send(kAccount, "1500,0,0,1700021600,", 2);
    c->runFor(5);
    EXPECT_EQ(c->connection().coin, "1500");
    EXPECT_EQ(c->toastText(), "");
}

}  // namespace
