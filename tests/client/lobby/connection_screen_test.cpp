// The connection's toast, overlays and message box as widgets over every scene.
#include <gtest/gtest.h>

#include "tests/client/lobby/lobby_test_support.h"
#include "ui/animator.h"
#include "ui/message_box.h"

namespace {

using lobby_testing::LobbyClient;

// Drives the connection screen's widgets through the connection's state: a test sets the waiting
// or loading flag, a toast or the message box, runs frames so that the widgets catch up, and then
// reads them. The fixture starts every test with a client whose version check has been answered.
// Whether a press got through is judged by what reached the scripted server.
constexpr int kTest = 59;

class ConnectionScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { c.connectAndAnswerVersion(); }

    // Searches the whole canvas by name. A missing widget throws with its name, which gtest
    // reports as a failure of that test, instead of a null being dereferenced.
    ui::Widget& overlay(const char* name) {
        ui::Widget* widget = c.connectionScreen().canvas().root().findDeep(name);
        if (widget == nullptr)
            throw std::runtime_error(name);
        return *widget;
    }

    LobbyClient c;
};

TEST_F(ConnectionScreenTest, TheWaitingOverlayFollowsTheConnectionAndTakesEveryPress) {
    c.connectAndAnswerVersion();  // the test buttons show from the version reply on
    EXPECT_FALSE(overlay("WaitingOverlay").activeInTree());

    c.connection().Waiting(true);
    c.frames(1);
    EXPECT_TRUE(overlay("WaitingOverlay").activeInTree());
    // The click reports success even though the overlay takes the press, so only the server's
    // count of code 59 tells whether the button received it.
    ASSERT_TRUE(c.click("TestConnection1"));
    EXPECT_EQ(c.server->count(kTest), 0u) << "the press went through the overlay";

    c.connection().Waiting(false);
    c.frames(1);
    EXPECT_FALSE(overlay("WaitingOverlay").activeInTree());
    ASSERT_TRUE(c.click("TestConnection1"));
    EXPECT_EQ(c.server->count(kTest), 1u);
}

TEST_F(ConnectionScreenTest, TheLoadingOverlayFollowsTheConnection) {
    c.connection().Loading(true);
    c.frames(1);
    EXPECT_TRUE(overlay("LoadingOverlay").activeInTree());
    c.connection().Loading(false);
    c.frames(1);
    EXPECT_FALSE(overlay("LoadingOverlay").activeInTree());
}

TEST_F(ConnectionScreenTest, AToastShowsItsTextFadesInAndLeavesAfterItsTime) {
    // Drops the sounds made while connecting, so the list can be compared below with exactly one
    // entry.
    c.sounds.clear();
    c.connection().SetNewMessage("نام شما با موفقیت تغییر کرد");
    c.frames(1);
    auto& box = dynamic_cast<ui::Animator&>(overlay("MessageMiniBox"));
    ASSERT_TRUE(box.activeInTree());
    EXPECT_EQ(dynamic_cast<ui::Text&>(overlay("MessageMiniTxt")).text(),
              "نام شما با موفقیت تغییر کرد");
    EXPECT_EQ(box.lastTrigger(), "show");
    EXPECT_EQ(c.sounds, std::vector<std::string>{"message"});
    // Half a second is enough for the fade to reach full alpha.
    c.runFor(0.5);
    EXPECT_FLOAT_EQ(box.alpha(), 1.0f);

    // About 2.2 seconds after the toast appeared the hide trigger has been set. The box is
    // expected to be inactive only after the further half second, once it has had time to fade.
    c.runFor(1.7);
    EXPECT_EQ(box.lastTrigger(), "hide");
    c.runFor(0.5);
    EXPECT_FALSE(box.activeInTree());
}

TEST_F(ConnectionScreenTest, TheMessageBoxOpensWithTheTextAndItsButtonClosesIt) {
    // The state is written directly, and the box opens from it on the next frame.
    c.connection().ui.messageBox = {true, "پیام سرور"};
    c.frames(1);
    auto& box = dynamic_cast<ui::MessageBox&>(overlay("Messager"));
    ASSERT_TRUE(box.isOpen());
    EXPECT_EQ(box.message(), "پیام سرور");

    // Closing clears both the flag and the text in the connection's state. The widget itself is
    // checked one frame later, because it follows that state.
    ASSERT_TRUE(c.clickOnConnectionScreen("Close"));
    EXPECT_FALSE(c.connection().ui.messageBox.visible);
    EXPECT_EQ(c.connection().ui.messageBox.text, "");
    c.frames(1);
    EXPECT_FALSE(box.isOpen());
}

TEST_F(ConnectionScreenTest, TheScreenOfTheRegisteredConnectionOutlivesTheLoginScene) {
    // The address is kept to prove that the same screen object is still there after the scene
    // change, not an equal new one.
    lobby::ConnectionScreen* screen = &c.connectionScreen();
    c.engine->loadScene(client::kHomeSceneName);
    c.frames(1);
    EXPECT_EQ(c.sceneName(), client::kHomeSceneName);
    EXPECT_EQ(&c.connectionScreen(), screen);
    const auto screens = lobby::ScreensBottomToTop(*c.engine);
    ASSERT_EQ(screens.size(), 2u);
    // The scene lies at the bottom and the connection screen on top, which lets its overlays cover
    // any scene.
    EXPECT_EQ(screens.front(), &c.sceneCanvas());
    EXPECT_EQ(screens.back(), &screen->canvas());
}

}  // namespace
