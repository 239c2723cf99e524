/*
 * Checks toasts, pop-ups, the message box, the animator and particles. The toast and message box
 * tests use the canvas fixture, because they need time to pass or a queued click to be handled;
 * the others call the widget directly. A toast's progress is read from the triggers it sets on the
 * Animator returned by box(), and time moves in frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "canvas_fixture.h"
#include "ui/animator.h"
#include "ui/message_box.h"
#include "ui/particles.h"
#include "ui/pop_up.h"
#include "ui/toast.h"

namespace {

class ToastTest : public uitest::CanvasTest {
  protected:
    void SetUp() override {
        CanvasTest::SetUp();
        toast = &root().add<ui::Toast>("Toast");
        toast->setRect(100, 500, 600, 60);
        toast->setOnShow([this] { ++sounds; });
    }
    ui::Toast* toast = nullptr;
    // Counts the calls of the on-show handler, so a toast that is dropped must leave it unchanged.
    int sounds = 0;
};

TEST_F(ToastTest, HoldsTheStripForTwoPointFourSecondsWithItsTriggers) {
    ASSERT_TRUE(toast->show("نام شما با موفقیت تغییر کرد"));
    ui::Animator& box = toast->box();
    EXPECT_TRUE(toast->showing());
    EXPECT_EQ(toast->text().text(), "نام شما با موفقیت تغییر کرد");
    EXPECT_EQ(box.lastTrigger(), "show");
    EXPECT_EQ(sounds, 1);

    // After n frames the count stands at (n - 1) × 0.1 s. The checks fall at 1.9, 2.1, 2.3 and 2.5
    // s, on either side of each change and not on it, so a rounding error in the summed time
    // cannot tip them.
    frames(20);  // 1.9 s counted (the showing frame is time zero)
    EXPECT_EQ(box.lastTrigger(), "show");
    frames(2);  // 2.1 s
    EXPECT_EQ(box.lastTrigger(), "hide");
    frames(2);  // 2.3 s
    EXPECT_EQ(box.lastTrigger(), "idle");
    EXPECT_TRUE(toast->showing());
    frames(2);  // 2.5 s
    EXPECT_FALSE(toast->showing());
    EXPECT_EQ(box.triggerHistory(), (std::deque<std::string>{"show", "hide", "idle"}));
}

TEST_F(ToastTest, AToastAskedForWhileOneShowsIsDroppedNotQueued) {
    ASSERT_TRUE(toast->show("first"));
    frames(10);
    EXPECT_FALSE(toast->show("second"));
    EXPECT_EQ(toast->text().text(), "first");
    EXPECT_EQ(sounds, 1);
    // Thirty frames in all make 2.9 s, well past the 2.4 s of the first toast. A queued "second"
    // would be showing by now.
    frames(20);  // the first one is over; the second never shows
    EXPECT_FALSE(toast->showing());
    EXPECT_EQ(toast->text().text(), "first");
    EXPECT_TRUE(toast->show("third"));
    EXPECT_EQ(toast->text().text(), "third");
}

TEST_F(ToastTest, HideEndsAToastAtOnceAndANewOneStartsAfresh) {
    toast->show("first");
    frames(15);
    toast->hide();
    EXPECT_FALSE(toast->showing());
    toast->show("second");
    // If the first toast's time ran on, 35 frames would have passed the point of "hide". That
    // "show" is still the last trigger proves that the count began again.
    frames(20);  // a full 2 s again before "hide"
    EXPECT_EQ(toast->box().lastTrigger(), "show");
}

TEST(PopUp, StartsClosedAndReportsEachChangeOnce) {
    ui::PopUp popUp("Menu");
    int opened = 0;
    int closed = 0;
    popUp.setOnOpen([&] { ++opened; });
    popUp.setOnClose([&] { ++closed; });
    EXPECT_FALSE(popUp.isOpen());
    // Closing a closed pop-up and opening an open one are not changes, so neither is reported.
    popUp.close();
    popUp.open();
    popUp.open();
    EXPECT_TRUE(popUp.isOpen());
    popUp.close();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

class MessageBoxTest : public uitest::CanvasTest {};

TEST_F(MessageBoxTest, ShowsTheMessageAndItsCloseButtonEmptiesIt) {
    auto& box = root().add<ui::MessageBox>("Messager");
    box.setRect(100, 100, 600, 400);
    box.show("بازی متوقف شد.");
    EXPECT_TRUE(box.isOpen());
    EXPECT_EQ(box.message(), "بازی متوقف شد.");
    // The test adds no Close button: the message box brings its own, found here by its path.
    ASSERT_TRUE(canvas->click("Messager/Close"));
    frames(1);
    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(box.message(), "");
    EXPECT_FALSE(canvas->click("Messager/Close"));  // closed: not clickable
}

TEST(Animator, TriggersStayUntilConsumedAndBoolsReadBack) {
    ui::Animator animator("Sticker");
    animator.setTrigger("s3");
    EXPECT_TRUE(animator.isTriggerSet("s3"));
    EXPECT_TRUE(animator.consumeTrigger("s3"));
    EXPECT_FALSE(animator.consumeTrigger("s3"));
    animator.setTrigger("s4");
    // Resetting clears the pending trigger but not the record of it, so lastTrigger() still gives
    // "s4".
    animator.resetTrigger("s4");
    EXPECT_FALSE(animator.isTriggerSet("s4"));
    EXPECT_EQ(animator.lastTrigger(), "s4");

    EXPECT_FALSE(animator.getBool("isActive"));  // never set
    animator.setBool("isActive", true);
    EXPECT_TRUE(animator.getBool("isActive"));
    animator.setBool("isActive", false);
    EXPECT_FALSE(animator.getBool("isActive"));
}

TEST(Animator, HistoryKeepsOnlyTheNewestTriggers) {
    ui::Animator animator("Busy");
    // Sets five more triggers than the history holds, so the oldest five, "t0" to "t4", drop out
    // and "t5" is at the front.
    for (std::size_t i = 0; i < ui::Animator::kHistoryLength + 5; ++i)
        animator.setTrigger("t" + std::to_string(i));
    EXPECT_EQ(animator.triggerHistory().size(), ui::Animator::kHistoryLength);
    EXPECT_EQ(animator.triggerHistory().front(), "t5");
}

TEST(Particles, PlayAndStopAreState) {
    ui::Particles sparks("Sparks");
    EXPECT_FALSE(sparks.isPlaying());
    sparks.play();
    // Playing again while already playing changes no state but is counted, and stop() does not
    // lower the count, so it ends at 2.
    sparks.play();
    EXPECT_TRUE(sparks.isPlaying());
    sparks.stop();
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(sparks.playCount(), 2);
}

}  // namespace
