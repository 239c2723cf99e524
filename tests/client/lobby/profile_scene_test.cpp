// The profile scene against a scripted server: the six parts of the profile reply
// building the tiles, choosing tiles, and the name change with its rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/lobby/profile_manager.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby::ProfileItemKind;
using lobby::ProfileManager;
using lobby::SampleAvatarAcc;
using lobby::SampleCatalogueAcc;
using lobby_testing::ClientInScene;
using lobby_testing::kOwnId;
using lobby_testing::LobbyClient;
using lobby_testing::ToastOf;
using lobby_testing::WaitOutToast;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// All six parts of the profile reply share code 29 and are told apart by their handler. The other
// codes each carry one kind of change, so a test can check which one was sent.
constexpr int kProfile = 29, kName = 30, kAvatar = 31, kBack = 32, kFace = 33, kTable = 42;

/// The profile scene with the six parts of the reply sent: face 1, back 2, avatars
/// 31 32 33, backs 0 and 2, faces 0, tables 0 and 1.
std::unique_ptr<LobbyClient> profileWithReply() {
    // The reply does not say which avatar is in use, so that comes from the connection. 32 is the
    // middle one of the owned ids, which makes a mark on the wrong tile easy to see.
    auto c = ClientInScene(client::kProfileSceneName, [](client::Connection& connection) {
        connection.selectedAvatar = "32";
    });
    const char* parts[] = {"1", "2", "31,32,33", "0,2", "0", "0,1"};
    // Handlers count from 1 and the array from 0, so handler 3 carries "31,32,33". A frame after
    // each part lets the client take them in one by one.
    for (int handler = 1; handler <= 6; ++handler) {
        c->server->send(kProfile, parts[handler - 1], handler);
        c->frames(1);
    }
    c->frames(2);
    return c;
}

// Needs the profile scene to be loaded, since the manager's instance is null without it. The rows
// come in display order, which other tests rely on when they pick a tile by index.
std::vector<ui::Widget*> tiles(ProfileItemKind kind) {
    return ProfileManager::Instance()->widgets().listOf(kind).rows();
}

TEST(ProfileScene, StartAsksForTheProfileUnderTheWaitingOverlay) {
    auto c = ClientInScene(client::kProfileSceneName);
    // The request carries just the player's own id, and exactly one is sent.
    EXPECT_THAT(c->server->dataOf(kProfile), ElementsAre(kOwnId));
    EXPECT_TRUE(c->connection().ui.waitingVisible);
}

TEST(ProfileScene, TheSixPartsBuildTheTiles) {
    auto c = profileWithReply();
    auto* profile = ProfileManager::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(c->connection().ui.waitingVisible);  // the last part lifts the overlay
    EXPECT_EQ(profile->activeModelCart, 1);
    EXPECT_EQ(profile->activeBackCart, 2);

    // Owned avatars only, the last id first, the one in use marked.
    const auto avatars = tiles(ProfileItemKind::Avatar);
    // Asserted, not expected, because the loop below indexes three tiles.
    ASSERT_EQ(avatars.size(), 3u);
    // The reply lists 31, 32, 33 and the tiles run the other way round.
    const int ids[] = {33, 32, 31};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* tile = dynamic_cast<SampleAvatarAcc*>(avatars[i]);
        EXPECT_EQ(tile->avatarID, ids[i]);
        EXPECT_EQ(tile->selected->visible(), ids[i] == 32);
    }

    // Catalogue rows: every entry, owned marks from the parts, the active one marked.
    struct Row {
        // The two lists go by position: owned[i] belongs to the item order[i]. For the backs the
        // part "0,2" marks positions 5 and 3, which hold the ids 0 and 2. The active face 1 is not
        // owned, so the mark for use must not depend on ownership.
        ProfileItemKind kind;
        std::vector<int> order;
        std::vector<bool> owned;
        int active;
    } rows[] = {
        {ProfileItemKind::BackCart,
         {5, 4, 3, 2, 1, 0},
         {false, false, false, true, false, true},
         2},
        {ProfileItemKind::Environment, {3, 2, 1, 0}, {false, false, true, true}, 0},
        {ProfileItemKind::ModelCart, {0, 1}, {true, false}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(lobby::TileTag(row.kind));
        const auto built = tiles(row.kind);
        ASSERT_EQ(built.size(), row.order.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            auto* tile = dynamic_cast<SampleCatalogueAcc*>(built[i]);
            EXPECT_EQ(tile->itemID, row.order[i]);
            // The flag and both marks are checked, since a tile could hold the right state and
            // still draw the wrong mark.
            EXPECT_EQ(tile->_purchased, row.owned[i]);
            EXPECT_EQ(tile->purchased->visible(), row.owned[i]);
            EXPECT_EQ(tile->notPurchased->visible(), !row.owned[i]);
            EXPECT_EQ(tile->selected->visible(), tile->itemID == row.active);
        }
    }
}

// One bad entry voids the whole part: "31,x" and "31," must not build even the tile for 31.
TEST(ProfileScene, EmptyOrUnreadablePartsBuildNothing) {
    auto c = ClientInScene(client::kProfileSceneName);
    for (const char* data : {"", "31,x", "31,"}) {
        // Handler 3 is the part with the owned avatars, so the avatar row and the bought list are
        // what must stay empty.
        c->server->send(kProfile, data, 3);
        c->frames(2);
    }
    EXPECT_THAT(tiles(ProfileItemKind::Avatar), IsEmpty());
    EXPECT_THAT(ProfileManager::Instance()->boughtAvatar, IsEmpty());
}

TEST(ProfileScene, ATilePressSendsTheChoiceOrRefusesWhatIsNotOwned) {
    struct Case {
        ProfileItemKind kind;
        int itemId;  // the tile pressed
        int code;    // 0: nothing sent
        const char* toast;
    } cases[] = {
        {ProfileItemKind::Avatar, 31, kAvatar, "با موفقیت تعویض شد."},
        {ProfileItemKind::BackCart, 0, kBack, "با موفقیت تعویض شد."},
        {ProfileItemKind::BackCart, 2, kBack, "با موفقیت تعویض شد."},  // the one in use, again
        {ProfileItemKind::BackCart, 1, 0, "هنوز خریداری نشده ، بعدا از فروشگاه خرید کنید"},
        {ProfileItemKind::Environment, 1, kTable, "با موفقیت تعویض شد."},
        {ProfileItemKind::Environment, 2, 0, "هنوز خریداری نشده ، بعدا از فروشگاه خرید کنید"},
        {ProfileItemKind::ModelCart, 0, kFace, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(lobby::TileTag(k.kind)) + " " + std::to_string(k.itemId));
        // Each case gets a new client, because a choice changes the marks and the client state the
        // next case would start from.
        auto c = profileWithReply();
        // Drops the requests made while the scene opened, so only what the press sends is checked.
        c->server->received.clear();
        ui::Widget* pressed = nullptr;
        for (ui::Widget* tile : tiles(k.kind)) {
            // A tile is either an avatar or a catalogue item. The cast that does not fit gives
            // null, and the id is compared only through the one that does.
            auto* avatar = dynamic_cast<SampleAvatarAcc*>(tile);
            auto* item = dynamic_cast<SampleCatalogueAcc*>(tile);
            if ((avatar && avatar->avatarID == k.itemId) || (item && item->itemID == k.itemId))
                pressed = tile;
        }
        ASSERT_NE(pressed, nullptr);
        // Calls the tile's own click instead of routing a press, so its place on the screen plays
        // no part.
        pressed->click();
        c->frames(2);
        EXPECT_EQ(ToastOf(*c), k.toast);
        const std::string sent = std::string(kOwnId) + "," + std::to_string(k.itemId);
        // All four choice codes are checked, so a choice sent under the wrong code fails as well
        // as one not sent.
        for (const int code : {kAvatar, kBack, kFace, kTable}) {
            if (code == k.code) {
                EXPECT_THAT(c->server->dataOf(code), ElementsAre(sent));
            } else {
                EXPECT_THAT(c->server->dataOf(code), IsEmpty()) << code;
            }
        }
        // The mark moves to the pressed tile only when the choice went out.
        const auto* mark = pressed->child(lobby::SelectedMarkTag(k.kind));
        EXPECT_EQ(mark->visible(), k.code != 0);
        // After a refusal the earlier choice keeps its mark on another tile, so the check that all
        // others are unmarked applies only to choices that went out.
        if (k.code == 0)
            continue;
        for (ui::Widget* tile : tiles(k.kind)) {
            if (tile != pressed) {
                EXPECT_FALSE(tile->child(lobby::SelectedMarkTag(k.kind))->visible());
            }
        }
    }
}

TEST(ProfileScene, ATileChoiceIsKeptInTheClientState) {
    auto c = profileWithReply();
    // The indexes follow the row orders checked above: avatar tile 0 is 33, back tile 5 is 0,
    // table tile 2 is 1 and face tile 0 is 0.
    dynamic_cast<SampleAvatarAcc*>(tiles(ProfileItemKind::Avatar)[0])->click();
    dynamic_cast<SampleCatalogueAcc*>(tiles(ProfileItemKind::BackCart)[5])->click();
    dynamic_cast<SampleCatalogueAcc*>(tiles(ProfileItemKind::Environment)[2])->click();
    dynamic_cast<SampleCatalogueAcc*>(tiles(ProfileItemKind::ModelCart)[0])->click();
    EXPECT_EQ(c->connection().selectedAvatar, "33");
    EXPECT_EQ(c->connection().selectedBackCart, "0");
    // The table is kept as a number, while the avatar, back and face are kept as text.
    EXPECT_EQ(c->connection().enSelected, 1);
    EXPECT_EQ(c->connection().selectedModelCart, "0");
}

// The price is 100 coins: 99 is refused and 100 passes. An amount that is not a number counts as
// too little. The coins are checked first, so a poor player with a bad name sees only the message
// about coins.
TEST(ProfileScene, TheNameChangeChecksCoinsThenLengthThenSends) {
    const std::string three = "علی";
    std::string twenty, twentyOne;
    // Each of these letters takes two bytes in UTF-8, so the accepted name of 20 letters is 40
    // bytes long. A limit counted in bytes would refuse it, and would let the two-letter name pass
    // as four.
    for (int i = 0; i < 20; ++i)
        twenty += "ب";
    twentyOne = twenty + "ب";
    struct Case {
        std::string coin;
        std::string name;
        const char* toast;
        bool sent;
    } cases[] = {
        {"99", three, "سکه کافی ندارید", false},
        {"99", "ab", "سکه کافی ندارید", false},  // coins first, whatever the name
        {"x", three, "سکه کافی ندارید", false},
        {"100", three, "", true},  // exactly the price passes
        {"5000", twenty, "", true},
        {"5000", "عل", "بین 3 الی 20 حرف وارد کنید", false},
        {"5000", twentyOne, "بین 3 الی 20 حرف وارد کنید", false},
        {"5000", "۱۲ ۳", "", true},  // digits and spaces pass the rule
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.coin + " " + k.name);
        auto c = profileWithReply();
        c->connection().coin = k.coin;
        // The name is put into the field directly, not typed, so the button's own checks are what
        // the case exercises.
        ProfileManager::Instance()->widgets().changeName->setText(k.name, false);
        ASSERT_TRUE(c->click("ChangeUserName"));
        c->frames(2);
        EXPECT_EQ(ToastOf(*c), k.toast);
        if (k.sent) {
            // The request is the player's id and the name joined by a comma, which is why a name
            // must not hold one.
            EXPECT_THAT(c->server->dataOf(kName), ElementsAre(std::string(kOwnId) + "," + k.name));
        } else {
            EXPECT_THAT(c->server->dataOf(kName), IsEmpty());
        }
    }
}

TEST(ProfileScene, EveryEditOfTheNameKeepsOnlyAPersianName) {
    auto c = profileWithReply();
    ASSERT_TRUE(c->click("changeName"));
    c->sceneCanvas().type("سارا");
    c->frames(2);
    EXPECT_EQ(ProfileManager::Instance()->widgets().changeName->text(), "سارا");
    EXPECT_EQ(ToastOf(*c), "");

    // The rule looks at the whole text after each edit. The field now holds the earlier name plus
    // this letter, so all of it goes and not just the letter.
    c->sceneCanvas().type("x");  // one Latin letter empties the field
    c->frames(2);
    EXPECT_EQ(ProfileManager::Instance()->widgets().changeName->text(), "");
    EXPECT_EQ(ToastOf(*c), "فقط نام فارسی مجاز هست");
    // The next check expects the same message, so this toast has to be gone first or it would pass
    // for the new one.
    WaitOutToast(*c);

    c->sceneCanvas().type("ع");
    c->frames(1);
    // Leaves the field empty, and the name rule refuses an empty text too, so the message shows
    // again.
    c->sceneCanvas().pressKey(ui::Key::Backspace);  // deleting the last character
    c->frames(2);
    EXPECT_EQ(ToastOf(*c), "فقط نام فارسی مجاز هست");

    WaitOutToast(*c);
    // The letters around the comma are all allowed, so the comma alone must cause the field to be
    // emptied.
    c->sceneCanvas().type("سارا,علی");  // the ASCII comma never passes
    c->frames(2);
    EXPECT_EQ(ProfileManager::Instance()->widgets().changeName->text(), "");
}

TEST(ProfileScene, ARenameReplyChangesTheNameInAnyScene) {
    auto c = ClientInScene(client::kProfileSceneName);
    // The name is the text before the comma; the 1 after it must not end up in it.
    c->server->send(kName, "نیما,1");
    c->frames(2);
    EXPECT_EQ(c->connection().userName, "نیما");
    EXPECT_EQ(ToastOf(*c), "نام شما با موفقیت تغییر کرد");
}

TEST(ProfileScene, PartsForAClosedProfileAreDropped) {
    auto c = profileWithReply();
    ASSERT_TRUE(c->click("GoMain"));
    c->frames(2);
    ASSERT_EQ(c->sceneName(), client::kHomeSceneName);
    // Leaving the scene clears the instance, which is how a late part can find that there is no
    // profile to fill.
    EXPECT_EQ(ProfileManager::Instance(), nullptr);
    // A well-formed avatar part, so it is the closed scene and not the data that makes the client
    // drop it.
    c->server->send(kProfile, "31,32", 3);
    c->frames(2);  // nothing to build into, and nothing breaks
    EXPECT_EQ(c->sceneName(), client::kHomeSceneName);
}

}  // namespace
