// The user box: what it draws from the account (rank and cup bar, level and
// experience bar, VIP days), and its shop and support buttons in a scene.
#include <gtest/gtest.h>

#include "client/lobby/user_box_view.h"
#include "engine/scene.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby::UserBoxTextsOf;
using lobby_testing::ClientInScene;
using lobby_testing::ToastOf;

constexpr std::int64_t kNow = 1'700'000'000;

// The pictures are three avatars and four ranks, so avatar "2" is the last one and a rank index
// above 3 has no picture of its own.
client::ClientState account(const std::string& cup, const std::string& xp) {
    client::ClientState s;
    s.userName = "سارا";
    s.coin = "250";
    s.cup = cup;
    s.xp = xp;
    s.selectedAvatar = "2";
    s.avatarImg = {"avatars/0", "avatars/1", "avatars/2"};
    s.rankImg = {"ranks/0", "ranks/1", "ranks/2", "ranks/3"};
    return s;
}

// The cup bar is the progress inside a step of 30: 95 cups are 5 past 90, giving 5/30. Experience
// text puts the size of the level first and the progress second: 480 is level 12 with 30 of 50
// done, "50 / 30", a bar of 0.6. At 99 the level is 4, with 19 of 20 done.
TEST(UserBox, CupsAndExperienceMakeTheRankTheLevelAndTheirBars) {
    struct Case {
        const char* cup;
        const char* xp;
        const char* cupText;
        float cupBar;
        const char* level;
        const char* xpText;
        float xpBar;
        const char* rankPicture;
    } cases[] = {
        {"95", "480", "Silver - 95", 5.0f / 30, "12", "50 / 30", 0.6f, "ranks/3"},
        {"90", "0", "Silver - 90", 0.0f, "0", "20 / 0", 0.0f, "ranks/3"},
        {"29", "99", "wood - 29", 29.0f / 30, "4", "20 / 19", 0.95f, "ranks/0"},
        // A rank past the pictures the build has shows the first one.
        {"300", "200000", "Hero - 300", 0.0f, "393", "2000 / 0", 0.0f, "ranks/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cup) + " cups " + c.xp + " xp");
        // The clock is passed as text, as the connection holds it, so the result does not depend
        // on the real time.
        const auto texts = UserBoxTextsOf(account(c.cup, c.xp), std::to_string(kNow));
        EXPECT_EQ(texts.cup, c.cupText);
        EXPECT_FLOAT_EQ(texts.cupBar, c.cupBar);
        EXPECT_EQ(texts.level, c.level);
        EXPECT_EQ(texts.xpStatus, c.xpText);
        EXPECT_FLOAT_EQ(texts.xpBar, c.xpBar);
        EXPECT_EQ(texts.rankPicture, c.rankPicture);
        EXPECT_EQ(texts.avatarPicture, "avatars/2");
    }
}

// Whole days are counted by dropping the rest: 100000 seconds is 1 and three days plus 5 seconds
// is 3. Less than a day, such as 86399, has its own word. No time left, a past end, an empty date
// or a cleared flag all show the word for zero, even when the date itself is still ahead.
TEST(UserBox, VipDaysLeftFollowTheServerClock) {
    struct Case {
        int vip;
        std::string vipDate;
        const char* shown;
    } cases[] = {
        {1, std::to_string(kNow + 100000), "1"},   {1, std::to_string(kNow + 86400 * 3 + 5), "3"},
        {1, std::to_string(kNow + 86399), " نیم"}, {1, std::to_string(kNow), "صفر"},
        {1, std::to_string(kNow - 10), "صفر"},     {1, "", "صفر"},
        {0, std::to_string(kNow + 100000), "صفر"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vipDate + " vip " + std::to_string(c.vip));
        auto state = account("0", "0");
        state.vip = c.vip;
        state.vipDate = c.vipDate;
        EXPECT_EQ(UserBoxTextsOf(state, std::to_string(kNow)).vipReminder, c.shown);
    }
}

TEST(UserBox, DrawsInEveryLobbySceneAndRedrawsOnTheAccountReplies) {
    auto c = ClientInScene(client::kScoreSceneName);
    auto* box = lobby::UserBoxInfoPrefab::Instance();
    // Stops the test here, since the lines below read through this pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->UserNameTxt->text(), "سارا");
    EXPECT_EQ(box->CupValueTxt->text(), "Silver - 95");
    EXPECT_EQ(box->AvatarImg->pictureKey(), "ui/avatar_2");
    // This reply carries coins, cups and experience together: 130 cups move the rank to Gold and
    // 520 experience gives level 13.
    c->server->send(53, "7000,130,520");
    c->frames(2);
    EXPECT_EQ(box->CoinValueTxt->text(), "7000");
    EXPECT_EQ(box->CupValueTxt->text(), "Gold - 130");
    EXPECT_EQ(box->LevelValueTxt->text(), "13");
    // This reply changes the coins alone.
    c->server->send(22, "6500");
    c->frames(2);
    EXPECT_EQ(box->CoinValueTxt->text(), "6500");
}

TEST(UserBox, ShopAndSupportWaitWhileAMatchIsSearched) {
    for (const bool searching : {false, true}) {
        SCOPED_TRACE(searching ? "searching" : "idle");
        auto c = std::make_unique<lobby_testing::LobbyClient>();
        // The flag is captured by value, so the callback holds its own copy. The settings are
        // filled before the scenes are registered with them.
        c->settings.social.userBox.searchingForMatch = [searching] { return searching; };
        c->settings.social.userBox.supportSite = "https://help.example.com";
        lobby::RegisterLobbyScenes(*c->engine, c->settings);
        // An empty scene gives the shop button somewhere to go, so its effect can be read from the
        // scene name.
        c->engine->registerScene("1-Shop", [](engine::Scene&) {});
        c->connectAndAnswerVersion();
        c->engine->loadScene(client::kFriendSceneName);
        c->frames(2);
        ASSERT_TRUE(c->click("OpenSupport"));
        c->frames(2);
        if (searching) {
            EXPECT_TRUE(c->openedUrls.empty());
            EXPECT_EQ(ToastOf(*c), "تا شروع بازی ؛از بازی خارج نشوید.");
        } else {
            // The button adds "/support/" to the configured site, which is given without a closing
            // slash.
            EXPECT_EQ(c->openedUrls, std::vector<std::string>{"https://help.example.com/support/"});
        }
        ASSERT_TRUE(c->click("GoShop"));
        c->frames(2);
        EXPECT_EQ(c->sceneName(), searching ? client::kFriendSceneName : "1-Shop");
    }
}

}  // namespace
