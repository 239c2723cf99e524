// The home scene against a scripted server: the start steps in their order, the
// start tick of the online-game button, the badges, the invitation list, the
// referral ladder, the friend room, sharing, rating, push messages and the quit box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "client/lobby/home_manager.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby::HomeManager;
using lobby_testing::LobbyClient;
using lobby_testing::SceneOptions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Brings a client to the home scene and checks what its start does, then plays single features
// against scripted messages and hooks for sharing, opened addresses, push and quitting. The start
// steps read flags on the connection, so tests that depend on them set the flags before the scene
// is loaded, or load it again. Later messages change the connection and the widgets within a few
// frames. HomeManager::Instance() always means the current scene's manager, so only one client may
// exist at a time.
constexpr int kEnvironments = 36, kUserBox = 53, kPrizeStatus = 64, kPushToken = 66,
              kCreateFriendRoom = 74, kAcceptParty = 81, kIgnoreParty = 82, kInvited = 83,
              kInviteList = 84;

HomeManager& home() {
    return *HomeManager::Instance();
}

// Enters the home scene with no flags raised, for tests that do not need the start steps to find
// anything waiting.
std::unique_ptr<LobbyClient> atHome(SceneOptions options = {}) {
    auto c = std::make_unique<LobbyClient>(options);
    c->enterScene(client::kHomeSceneName);
    return c;
}

/// The codes received after the version check, in order.
std::vector<int> lobbyCodes(const LobbyClient& c) {
    // Keeps only codes 36 and 53, so other messages sent meanwhile cannot disturb the check of
    // their order.
    std::vector<int> codes;
    for (const auto& m : c.server->received) {
        if (m.oprator == kEnvironments || m.oprator == kUserBox)
            codes.push_back(m.oprator);
    }
    return codes;
}

TEST(HomeScene, StartRunsItsStepsInOrder) {
    auto c = std::make_unique<LobbyClient>();
    c->connectAndAnswerVersion();
    auto& connection = c->connection();
    // Everything the start steps react to is raised before the scene is entered, since they run as
    // it starts.
    connection.canDailyGift = true;
    connection.needReNewUserValues = true;
    connection.sNewsStatus = true;
    connection.ui.news.title = "خبر تازه";
    connection.ui.news.bodyVisible = true;
    connection.ui.news.body = "متن خبر";
    connection.partyInvitedYouCount = 3;
    c->enterScene(client::kHomeSceneName);
    EXPECT_THAT(home().startSteps(),
                ElementsAre("entries", "music", "environments", "clean", "user box", "news", "push",
                            "wheel sign", "invitations"));
    EXPECT_THAT(lobbyCodes(*c), ElementsAre(kEnvironments, kUserBox));
    EXPECT_THAT(c->server->dataOf(kUserBox), ElementsAre("10000001"));
    // The start lowers the flags it has acted on, which is why the second visit below does not
    // send 53 again.
    EXPECT_FALSE(connection.needReNewUserValues);
    EXPECT_FALSE(connection.sNewsStatus);
    EXPECT_TRUE(connection.ui.musicPlaying);
    EXPECT_TRUE(c->shown("dailyGiftBox"));
    EXPECT_FALSE(c->shown("sayCommentBox"));
    // The news box stays up although its flag has just been cleared.
    EXPECT_TRUE(c->shown("sNewsBox"));
    EXPECT_EQ(c->textOf("newsBody"), "متن خبر");
    EXPECT_EQ(c->textOf("invitedCountText"), "3");

    SCOPED_TRACE("the next visit sends 53 only when asked again");
    c->engine->loadScene(client::kHomeSceneName);
    c->frames(2);
    // The count of 53 stays at 1, while the environments are asked for on each visit and reach 2.
    EXPECT_EQ(c->server->count(kUserBox), 1u);
    EXPECT_EQ(c->server->count(kEnvironments), 2u);
}

TEST(HomeScene, ARefusedPushRegistrationEndsTheStartSteps) {
    auto c = std::make_unique<LobbyClient>();
    // Set before the scene starts, because registration is one of the start steps. The wheel sign
    // and the invitations come after it and so never run, and the badge stays hidden although two
    // invitations wait.
    c->push.refuse = true;
    c->connectAndAnswerVersion();
    c->connection().partyInvitedYouCount = 2;
    c->enterScene(client::kHomeSceneName);
    EXPECT_THAT(home().startSteps(), ElementsAre("entries", "music", "environments", "clean"));
    EXPECT_FALSE(c->shown("invitedCountBox"));
    EXPECT_FALSE(c->shown("wheelActivetBox"));
}

TEST(HomeScene, TheWheelSignShowsWhenNoSpinDateIsSetOrItHasPassed) {
    struct Case {
        const char* wheelDate;
        const char* clock;
        bool shown;
    };
    // An empty date or "0" means none is set and the sign shows whatever the clock says. Otherwise
    // the date must lie strictly before the clock: 1699999999 at 1700000000 shows, an equal time
    // does not.
    const Case cases[] = {
        {"", "1700000000", true},
        {"0", "1700000000", true},
        {"0", "0", true},
        {"1700000000", "0", false},
        {"1699999999", "1700000000", true},
        {"1700000000", "1700000000", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.wheelDate) + " at " + k.clock);
        auto c = std::make_unique<LobbyClient>();
        c->connectAndAnswerVersion();
        c->connection().wheelDate = k.wheelDate;
        // The scene is loaded directly, and the id and the clock are filled in before the next
        // frames run, so the comparison uses the case's own clock.
        c->engine->loadScene(client::kHomeSceneName);
        c->connection().id = "10000001";
        c->connection().serverUnixTime = k.clock;
        c->frames(2);
        EXPECT_EQ(c->shown("wheelActivetBox"), k.shown);
    }
}

TEST(HomeScene, TheOnlineGameButtonComesOnFiveSecondsAfterTheStartOrSixFramesLater) {
    auto c = atHome();
    const auto& start = *home().widgets().startGame;
    EXPECT_FALSE(start.interactable());
    // Subtracting the time already spent on entering brings the clock to 4.8 seconds; the next 0.3
    // carry it past five.
    c->runFor(4.8 - c->clock.now());
    EXPECT_FALSE(start.interactable());
    c->runFor(0.3);
    EXPECT_TRUE(start.interactable());
    EXPECT_EQ(start.tint().b, 225);

    SCOPED_TRACE("a later visit catches up one step a frame");
    // The clock now stands at about a minute, so the waiting time is long past when the scene is
    // loaded again. The button still needs its steps one by one, a frame each, and comes on at the
    // sixth frame.
    c->runFor(55);
    c->engine->loadScene(client::kHomeSceneName);
    const std::uint64_t loaded = c->clock.frameCount();
    c->frames(1);
    c->driver.framesUntil([] { return home().startGameEnabled(); }, 19);
    EXPECT_EQ(c->clock.frameCount() - loaded, 6u);
}

TEST(HomeScene, TheInvitationBadgeFollowsTheServerAndTheList) {
    auto c = atHome();
    c->server->send(kInvited, "2");
    c->frames(2);
    EXPECT_TRUE(c->shown("invitedCountBox"));
    EXPECT_EQ(c->textOf("invitedCountText"), "2");
    c->server->send(kInvited, "0");
    c->frames(2);
    EXPECT_FALSE(c->shown("invitedCountBox"));

    ASSERT_TRUE(c->click("StartGetInviteParty"));
    EXPECT_THAT(c->server->dataOf(kInviteList), ElementsAre("10000001"));
    // The middle row has three fields instead of four and is dropped, so the second party kept is
    // the one with room 66.
    c->server->send(kInviteList, "20000001,مینا,3,55|short,row,1|20000002,سارا,1,66|");
    c->frames(2);
    ASSERT_EQ(home().AvailableParty().size(), 2u);
    EXPECT_EQ(home().AvailableParty()[1].roomID, "66");
    // The badge takes its number from the rows kept, 2, not from the three received.
    EXPECT_EQ(c->textOf("invitedCountText"), "2");
    EXPECT_EQ(c->connection().partyInvitedYouCount, 2);
    ASSERT_TRUE(c->click("decline"));
    // The payload is own id, room and the inviting player's id. Accepting uses the same three
    // fields.
    EXPECT_THAT(c->server->dataOf(kIgnoreParty), ElementsAre("10000001,55,20000001"));
    EXPECT_FALSE(c->shown("invite0"));
    // Found by path, because each row has a button of this name. The second row keeps its name
    // invite1 after the first is hidden.
    home().widgets().inviteRows->find<ui::Button>("invite1/accept")->click();
    c->frames(1);
    EXPECT_THAT(c->server->dataOf(kAcceptParty), ElementsAre("10000001,66,20000002"));
    EXPECT_EQ(c->connection().roomId, "66");
    EXPECT_EQ(c->connection().roomIdOwner, "20000002");

    SCOPED_TRACE("an empty list hides the badge");
    // The old client must be destroyed first. Assigning directly would build the new one while the
    // old one still lives, and both would share the process-wide managers.
    c.reset();
    c = atHome();
    c->server->send(kInvited, "4");
    // The empty list arrives after the count of 4 and overrides it.
    c->server->send(kInviteList, "");
    c->frames(2);
    EXPECT_FALSE(c->shown("invitedCountBox"));
}

TEST(HomeScene, TheReferralLadderIsReadOnceAndMarksTheRowsReached) {
    auto c = atHome();
    ASSERT_TRUE(c->click("StartAddFrame"));
    EXPECT_EQ(c->textOf("UserID"), "10000001");
    EXPECT_THAT(c->server->dataOf(kPrizeStatus), ElementsAre("10000001"));
    const std::size_t backs = c->connection().backCarts.size();
    // Before the bar stands the number of players invited, then come pairs of prize kind and
    // value. Here they are 500 coins, 3 days, a card back, sticker 4 and an entry of enList. The
    // card back's value is the size of the list, one past its last index, and the picture falls
    // back to entry 0.
    c->server->send(kPrizeStatus, "3|1,500;2,3;5," + std::to_string(backs) + ";3,4;6,1");
    c->frames(2);
    EXPECT_EQ(c->textOf("counter"), "3");
    const ui::Widget& rows = *home().widgets().prizeRows;
    ASSERT_EQ(rows.children().size(), 5u);
    auto text = [&](const char* path) { return rows.find<ui::Text>(path)->text(); };
    auto picture = [&](const char* path) { return rows.find<ui::Image>(path)->pictureKey(); };
    EXPECT_EQ(text("prize0/prizeName"), "جایزه اولین دعوت");
    EXPECT_EQ(text("prize0/valueOfCoinOrVip"), "500 سکه ");
    EXPECT_EQ(text("prize1/valueOfCoinOrVip"), "3 روز ");
    EXPECT_EQ(picture("prize2/prizePicture"), c->connection().backCarts[0].sprite);
    EXPECT_EQ(picture("prize3/prizePicture"), "ui/sticker_4");
    EXPECT_EQ(picture("prize4/prizePicture"), c->connection().enList[1].sprite);
    // A row is marked when its index is below the count: with 3, rows 0 to 2 are reached and row 3
    // is not.
    EXPECT_TRUE(rows.find("prize2/activated")->visible());
    EXPECT_FALSE(rows.find("prize3/activated")->visible());

    // A second reply updates only the count. Its one-row ladder is ignored, the five rows stay,
    // and the count of 4 now marks row 3.
    c->server->send(kPrizeStatus, "4|1,1");
    c->frames(2);
    ASSERT_EQ(c->connection().PrizeOfflinelists.size(), 5u) << "the ladder held stays";
    EXPECT_EQ(rows.children().size(), 5u);
    EXPECT_TRUE(rows.find("prize3/activated")->visible());
}

TEST(HomeScene, ACreatedFriendRoomSeatsTheOwnerInTheMiddleAndOpensTheRoom) {
    auto c = atHome();
    ASSERT_TRUE(c->click("CreateCustomRoom"));
    EXPECT_THAT(c->server->dataOf(kCreateFriendRoom), ElementsAre("10000001"));
    c->server->send(kCreateFriendRoom, "900,10000001");
    c->frames(3);
    EXPECT_EQ(c->connection().roomId, "900");
    // No seat list has been sent; the client seats itself in slot 2 from the reply's owner id and
    // its own name.
    EXPECT_EQ(c->connection().inRoomUserData[2].userID, "10000001");
    EXPECT_EQ(c->connection().inRoomUserData[2].username, "آزمون");
    EXPECT_EQ(c->sceneName(), "1-FriendMatch");
}

TEST(HomeScene, SharingAndRatingUseTheStoreOfTheBuild) {
    struct Case {
        client::MyAppStore store;
        const char* page;  // "" when nothing opens
    };
    const Case cases[] = {
        {client::MyAppStore::cafebazaar, "https://cafebazaar.ir/app/ir.strako.online"},
        {client::MyAppStore::myket, "https://myket.ir/app/ir.strako.online"},
        {client::MyAppStore::googleplay, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(client::StoreName(k.store));
        SceneOptions options;
        options.store = k.store;
        auto c = atHome(options);
        // Set after the first visit, so the scene is loaded again for its start to show the rating
        // box.
        c->connection().canRate = true;
        c->engine->loadScene(client::kHomeSceneName);
        c->frames(2);
        // Both presses must land for every store. For googleplay they simply lead to nothing being
        // shared or opened.
        ASSERT_TRUE(c->click("StartInvite"));
        ASSERT_TRUE(c->click("sayCommentBox"));
        if (*k.page == '\0') {
            EXPECT_THAT(c->shareSheet.shared, IsEmpty());
            EXPECT_THAT(c->openedUrls, IsEmpty());
            continue;
        }
        ASSERT_EQ(c->shareSheet.shared.size(), 1u);
        EXPECT_EQ(c->shareSheet.shared[0].link, k.page);
        // The number in the text is the player's own id, which serves as the referral code.
        EXPECT_EQ(c->shareSheet.shared[0].text,
                  "بازی استراکو رو میشناسی؟\nبازی کارتی معمایی و چالشیه\n"
                  "بیا با این کد معرف ( 10000001 ) نصبش کن");
        EXPECT_EQ(c->toastText(), "متن دعوت کپی شد");
        ASSERT_EQ(c->openedUrls.size(), 1u);
        EXPECT_THAT(c->openedUrls[0], ::testing::HasSubstr(k.page));
    }
}

TEST(HomeScene, PushTokensGoToTheServerAndMessagesOpenOnlyWebAddresses) {
    auto c = atHome();
    c->push.injectToken("tok123");
    c->frames(1);
    // This payload separates id and token with a bar, not with a comma as most others do.
    EXPECT_THAT(c->server->dataOf(kPushToken), ElementsAre("10000001|tok123"));
    c->push.injectMessage({{{"click_action", "https://example.com/news"}}});
    c->push.injectMessage({{{"click_action", "file:///etc/passwd"}}});
    c->push.injectMessage({{{"title", "no action"}}});
    // Of the three messages only the first opens something: a file address and a message without
    // an action are passed over. No frame runs in between, so the address is opened during the
    // call itself.
    EXPECT_THAT(c->openedUrls, ElementsAre("https://example.com/news"));
}

TEST(HomeScene, EscapeOpensTheQuitBoxWhichOnlyItsButtonsClose) {
    auto c = atHome();
    // Only the key down is posted, so Escape counts as held until the key up further on.
    c->sceneCanvas().post(ui::InputEvent::keyDown(ui::Key::Escape));
    c->frames(3);
    EXPECT_TRUE(c->shown("QuitGameBox"));
    ASSERT_TRUE(c->click("QuitCancel"));
    EXPECT_TRUE(c->shown("QuitGameBox")) << "held Escape keeps it open";
    // Once the key is released, the same cancel button closes the box for good.
    c->sceneCanvas().post(ui::InputEvent::keyUp(ui::Key::Escape));
    c->frames(1);
    ASSERT_TRUE(c->click("QuitCancel"));
    EXPECT_FALSE(c->shown("QuitGameBox"));
    ASSERT_TRUE(c->click("OpenQuitGame"));
    ASSERT_TRUE(c->click("QuitGame"));
    // Quitting is only counted by the test client, so the process goes on.
    EXPECT_EQ(c->quitRequests, 1);
}

TEST(HomeScene, TheGuideButtonStartsTheTourTheBuildGivesOrSaysItIsComing) {
    // The tour callback holds a reference to this counter, so it is declared before the client
    // that may call it.
    int tourStarts = 0;
    SceneOptions withTour;
    withTour.startGuide = [&tourStarts] { ++tourStarts; };
    {
        auto c = atHome(withTour);
        ASSERT_TRUE(c->click("StartGuide"));
        c->frames(1);
        EXPECT_EQ(tourStarts, 1);
        EXPECT_EQ(c->toastText(), "");
    }
    auto c = atHome();
    ASSERT_TRUE(c->click("StartGuide"));
    c->frames(1);
    // Without a tour the button must still answer; the test asks only that some toast appears,
    // whatever its wording.
    EXPECT_NE(c->toastText(), "");
}

}  // namespace
