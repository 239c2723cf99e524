// The toast strip and the overlays, as state for the ui layer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/client/support/client_test_support.h"

namespace {

using client_testing::ClientFixture;

// The strip passes through show, hide and idle before it disappears. The checks at 2.1, 2.3 and
// 2.5 seconds fall between those steps, and at 2.3 the strip is idle but still visible.
TEST(Toast, HoldsTheStripFor2point4SecondsThroughItsTriggers) {
    ClientFixture f(0.05);
    std::vector<std::string> sounds;
    f.connection->uiHooks.toastStarted = [&](const std::string& t) { sounds.push_back(t); };
    f.frames(1);
    f.connection->SetNewMessage("یک");
    EXPECT_TRUE(f.connection->ui.toast.visible);
    EXPECT_EQ(f.connection->ui.toast.trigger, "show");
    f.runFor(2.1);
    EXPECT_EQ(f.connection->ui.toast.trigger, "hide");
    f.runFor(0.2);
    EXPECT_EQ(f.connection->ui.toast.trigger, "idle");
    EXPECT_TRUE(f.connection->ui.toast.visible);
    f.runFor(0.2);
    EXPECT_FALSE(f.connection->ui.toast.visible);
    // The hook fires once per toast with its text, not again for the later triggers.
    EXPECT_THAT(sounds, ::testing::ElementsAre("یک"));
}

TEST(Toast, OneAskedForWhileAnotherShowsIsDroppedNotQueued) {
    ClientFixture f(0.05);
    f.frames(1);
    f.connection->SetNewMessage("first");
    f.runFor(1.0);
    f.connection->haveMiniMessage("second");
    EXPECT_EQ(f.connection->ui.toast.text, "first");
    // Long enough for the first toast to end and a queued second one to start, so the unchanged
    // text shows that it was dropped.
    f.runFor(3.0);
    EXPECT_FALSE(f.connection->ui.toast.visible);
    EXPECT_EQ(f.connection->ui.toast.text, "first");
}

TEST(Toast, ACleanedScreenEndsTheOldToastWithoutCuttingTheNextOneShort) {
    ClientFixture f(0.05);
    f.frames(1);
    f.connection->SetNewMessage("old");
    f.runFor(1.0);
    // Ends the toast one second in, while its hide steps are still to come. They must end with it,
    // or they would act on the next toast.
    f.connection->CleanScreen();
    EXPECT_FALSE(f.connection->ui.toast.visible);
    f.connection->SetNewMessage("new");
    // This is 2.5 seconds after the old toast began but only 1.5 after the new one, so the new one
    // must still be in its show phase.
    f.runFor(1.5);  // the old toast's hide steps would have come here
    EXPECT_TRUE(f.connection->ui.toast.visible);
    EXPECT_EQ(f.connection->ui.toast.trigger, "show");
    EXPECT_EQ(f.connection->ui.toast.text, "new");
}

TEST(Overlays, MessageBoxAndMusicAreState) {
    ClientFixture f;
    std::vector<bool> music;
    f.connection->uiHooks.musicChanged = [&](bool playing) { music.push_back(playing); };
    f.connection->ui.messageBox = {true, "text"};
    f.connection->closeMessagerUI();
    EXPECT_FALSE(f.connection->ui.messageBox.visible);
    EXPECT_EQ(f.connection->ui.messageBox.text, "");
    f.connection->ReloadAudio();
    f.connection->StopAudio();
    // ReloadAudio reports a stop and then a start, which gives the first two values; StopAudio
    // adds the last one.
    EXPECT_THAT(music, ::testing::ElementsAre(false, true, false));
    EXPECT_FALSE(f.connection->ui.musicPlaying);
}

TEST(Lookups, CardFacesRoomTypesAndSlots) {
    ClientFixture f;
    auto& c = *f.connection;
    c.bozorgzadeFaces = {"b0", "b1"};
    c.killerFaces = {"k0"};
    c.farmandeFaces = {"f0"};
    c.safirFaces = {"s0"};
    c.shahdokhtFaces = {"h0"};
    // Card numbers select one of five face lists, each with names of its own letter, so a card
    // that lands in the wrong list shows up at once.
    const std::pair<const char*, const char*> faces[] = {{"0", "b0"}, {"2", "b0"}, {"3", "k0"},
                                                         {"8", "f0"}, {"9", "s0"}, {"14", "h0"}};
    for (const auto& [card, face] : faces) {
        ASSERT_NE(c.ImageCart(card), nullptr) << card;
        EXPECT_EQ(*c.ImageCart(card), face);
    }
    // 14 is the highest card with a face here. "03" is refused although it would read as 3, so the
    // text must be the plain form of the number.
    for (const char* none : {"15", "-1", "x", "", "03"})
        EXPECT_EQ(c.ImageCart(none), nullptr) << none;

    c.types = {{}, {}};
    EXPECT_EQ(c.GetTypeByID(1), &c.types[1]);
    EXPECT_EQ(c.GetTypeByID(2), nullptr);

    // The slots have to exist before they are filled. With five of them the last index is 4, so
    // the call for slot 5 below is refused.
    c.inRoomUserData.resize(5);
    EXPECT_TRUE(c.AddInRoomUserData(2, "علی,3,120,45,12345678"));
    EXPECT_EQ(c.inRoomUserData[2].username, "علی");
    EXPECT_EQ(c.inRoomUserData[2].activeBanner, 3);
    EXPECT_EQ(c.inRoomUserData[2].xp, 120);
    EXPECT_EQ(c.inRoomUserData[2].cup, 45);
    EXPECT_EQ(c.inRoomUserData[2].fill, 1);
    EXPECT_EQ(c.inRoomUserData[2].userID, "12345678");
    EXPECT_FALSE(c.AddInRoomUserData(5, "a,1,2,3,4"));
    EXPECT_FALSE(c.AddInRoomUserData(1, "a,x,2,3,4"));
    // The line with "x" for a number is refused and must leave its slot marked as empty.
    EXPECT_EQ(c.inRoomUserData[1].fill, 0);
}

TEST(ExitAccount, ForgetsTheStoredLogin) {
    ClientFixture f;
    f.store->SetInt("login", 1);
    f.connection->ExitAccount();
    EXPECT_EQ(f.store->GetInt("login", 7), 0);
    // A second store on the same file shows that the 0 was written to disk. The default 7 would
    // appear if the key were missing.
    EXPECT_EQ(platform::KeyValueStore(f.store->path()).GetInt("login", 7), 0);
}

}  // namespace
