/*
 * Runs widget tweens on a stepped frame clock and checks what they leave in position, scale and
 * alpha, along with delays, replacement, completion callbacks and shakes. A widget test starts a
 * tween under root(), lets time pass with frames(n) and reads the widget back. The frame counts
 * rest on a step of 0.1 s, so five frames are half a second; the shake tests change the step and
 * must put kStep back before counting frames again. The easing test calls the curve function
 * directly and needs no canvas.
 */
#include "ui/tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"
#include "ui/widget.h"

namespace {

using ui::Vec2;

class TweenTest : public uitest::CanvasTest {};

TEST_F(TweenTest, PositionScaleAndAlphaReachTheirTargetsOnTheFrameClock) {
    auto& w = root().add<ui::Widget>("Card");
    w.setPosition({0, 0});
    w.tweenPosition({100, 50}, 1.0).setEase(ui::Ease::Linear);
    w.tweenScale(2.0f, 0.5).setEase(ui::Ease::Linear);
    w.tweenAlpha(0.0f, 1.0).setEase(ui::Ease::Linear);

    frames(5);  // 0.5 s
    EXPECT_NEAR(w.position().x, 50, 1e-3);
    EXPECT_NEAR(w.position().y, 25, 1e-3);
    EXPECT_NEAR(w.scale().x, 2.0, 1e-6);  // done, and exact
    EXPECT_NEAR(w.alpha(), 0.5, 1e-3);

    // Eleven frames make 1.1 s, past the 1 s length, so rounding in the summed steps cannot leave
    // a tween unfinished and the end values can be compared exactly.
    frames(6);
    EXPECT_EQ(w.position(), (Vec2{100, 50}));
    EXPECT_EQ(w.alpha(), 0.0f);
    EXPECT_FALSE(w.tweening());
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartValueWhenItStarts) {
    auto& w = root().add<ui::Widget>("Card");
    w.tweenPosition({100, 0}, 1.0).setDelay(0.5).setEase(ui::Ease::Linear);
    frames(3);
    EXPECT_EQ(w.position(), (Vec2{0, 0}));
    w.setPosition({50, 0});  // moved during the delay: the tween starts from here
    frames(7);               // 0.5 s into the movement
    // Halfway from 50 to 100 is 75; a start value taken when the tween was created would give 50
    // here.
    EXPECT_NEAR(w.position().x, 75, 1e-3);
}

TEST_F(TweenTest, NewTweenOnAChannelReplacesTheRunningOne) {
    auto& w = root().add<ui::Widget>("Card");
    bool firstDone = false;
    w.tweenPosition({100, 0}, 1.0).onComplete([&] { firstDone = true; });
    frames(2);
    w.tweenPosition({0, 200}, 0.2).setEase(ui::Ease::Linear);
    frames(5);
    // x must be exactly 0: a first tween that was still running would keep pulling it towards 100.
    EXPECT_EQ(w.position(), (Vec2{0, 200}));
    EXPECT_FALSE(firstDone);
}

TEST_F(TweenTest, CompletionMayChainTheNextTweenOnTheSameChannel) {
    auto& w = root().add<ui::Widget>("Card");
    std::vector<int> order;
    w.tweenScale(1.2f, 0.2).onComplete([&] {
        order.push_back(1);
        // This starts a tween while the finished one is still reporting its end, so clearing the
        // channel afterwards must not remove the new one.
        w.tweenScale(1.0f, 0.2).onComplete([&] { order.push_back(2); });
    });
    frames(2);
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(w.tweening());
    frames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(w.scale(), (Vec2{1, 1}));
}

TEST_F(TweenTest, ShakeReturnsToWhereItStarted) {
    auto& w = root().add<ui::Widget>("Card");
    w.setPosition({30, 40});
    w.shakePosition({10, 0}, 0.5);
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
        // The steps are 0.025, 0.035, 0.045 and 0.055 s, 0.16 s in all, so the samples fall well
        // inside the 0.5 s shake.
        clock.setStep(0.025 + 0.01 * i);  // off the swing's zero crossings
        frames(1);
        moved = moved || w.position() != Vec2{30, 40};
    }
    EXPECT_TRUE(moved);
    clock.setStep(kStep);
    frames(5);
    EXPECT_EQ(w.position(), (Vec2{30, 40}));
}

TEST_F(TweenTest, AShakeStartedDuringAShakeStillEndsWhereTheWidgetRests) {
    auto& w = root().add<ui::Widget>("Button");
    w.setPosition({30, 40});
    w.shakePosition({10, 0}, 0.5);
    clock.setStep(0.03);  // off the swing's zero crossings
    frames(1);
    // If the widget were at rest here, the second shake would start from the right place anyway
    // and the final check would prove nothing.
    ASSERT_NE(w.position(), (Vec2{30, 40}));
    w.shakePosition({10, 0}, 0.5);
    clock.setStep(kStep);
    frames(20);
    EXPECT_EQ(w.position(), (Vec2{30, 40}));
}

TEST_F(TweenTest, TweensOfInactiveWidgetsWaitAndDestroyedWidgetsDropThem) {
    auto& paused = root().add<ui::Widget>("Paused");
    paused.tweenAlpha(0, 0.5);
    paused.setActive(false);
    // One second is twice the tween's length, so an alpha still at 1 shows that its time did not
    // run.
    frames(10);
    EXPECT_EQ(paused.alpha(), 1.0f);

    bool called = false;
    auto& gone = root().add<ui::Widget>("Gone");
    gone.tweenAlpha(0, 0.2).onComplete([&] { called = true; });
    gone.destroy();
    frames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(root().find("Gone"), nullptr);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (ui::Ease e : {ui::Ease::Linear, ui::Ease::InQuad, ui::Ease::OutQuad, ui::Ease::InOutQuad,
                       ui::Ease::OutBack}) {
        EXPECT_NEAR(ui::applyEase(e, 0), 0, 1e-9);
        EXPECT_NEAR(ui::applyEase(e, 1), 1, 1e-9);
        EXPECT_NEAR(ui::applyEase(e, 2), 1, 1e-9);  // clamped
    }
    EXPECT_GT(ui::applyEase(ui::Ease::OutBack, 0.8), 1.0);  // the overshoot
}

}  // namespace
