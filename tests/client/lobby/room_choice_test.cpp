// The room choice against a scripted server: the coin and VIP checks before a seat
// is asked for, the waiting view and its clock, stopping, the server's refusals, the
// seat list, the slider and the environment picker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "client/lobby/common/lobby_texts.h"
#include "client/lobby/main_manager.h"
#include "tests/client/lobby/lobby_test_support.h"

namespace {

using lobby::MainManager;
using lobby_testing::LobbyClient;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Codes of the messages between the client and the scripted server. server->count and
// server->dataOf look at what the client sent, while server->send plays a server message. The
// slider code goes both ways: the client asks with it and the slides come back under it.
constexpr int kStartMatchMaking = 9, kRoomReply = 10, kSlider = 27, kSeatList = 28, kLeaveRoom = 37;

// Each call builds a fresh client, so table-driven tests call it once per case and no coins, seats
// or toasts carry over from the case before. The caller must hold the returned pointer for as long
// as it uses manager().
std::unique_ptr<LobbyClient> atRoomChoice() {
    auto c = std::make_unique<LobbyClient>();
    c->enterScene(client::kMainSceneName);
    return c;
}

// Dereferences Instance() without a check, so it may be called only while a client stands in the
// main scene.
MainManager& manager() {
    return *MainManager::Instance();
}

TEST(RoomChoice, StartsOnTheTypeListWithTheMiddleCardLargerAndAsksForSlides) {
    auto c = atRoomChoice();
    EXPECT_TRUE(c->shown("typeBox"));
    EXPECT_FALSE(c->shown("roomListBox"));
    EXPECT_FALSE(c->shown("stopMatchMaking"));
    EXPECT_EQ(c->textOf("waitTimer"), "سطح را انتخاب کنید");
    EXPECT_EQ(c->server->count(kSlider), 1u);
    const auto& cards = manager().widgets().cards;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FLOAT_EQ(cards[0].card->scale().x, 1);
    EXPECT_FLOAT_EQ(cards[1].card->scale().x, 1.2f);
    EXPECT_FLOAT_EQ(cards[2].card->scale().x, 1);
    EXPECT_EQ(cards[0].entry->text(), "200 سکه");
    EXPECT_TRUE(cards[1].baxParticle->visible()) << "the VIP room glows";
    EXPECT_FALSE(cards[0].baxParticle->visible());
    EXPECT_FALSE(c->textOf("advisetxt").empty());
}

// The card number picks the room, and the request reads "player id,card number". The coin check
// comes before the VIP check: with 10 coins and no VIP, card 1 complains about the coins, and only
// with 9000 coins does the missing VIP show. For card 2, 999 is refused and 1000 passes, so the
// fee is compared inclusively.
TEST(RoomChoice, TooFewCoinsOrNoVipIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        const char* card;
        const char* coins;
        int vip;
        const char* toast;  // "" when the seat is asked for
        const char* request;
    };
    const Case cases[] = {
        {"coins below the fee", "typeCard2", "999", 0, "به اندازه کافی سکه ندارید", ""},
        {"coins equal to the fee pass", "typeCard2", "1000", 0, "", "10000001,2"},
        {"a VIP room without VIP", "typeCard1", "9000", 0, "اشتراک ویژه ندارید", ""},
        {"a VIP room with too few coins names the coins", "typeCard1", "10", 0,
         "به اندازه کافی سکه ندارید", ""},
        {"a VIP room with VIP", "typeCard1", "5000", 1, "", "10000001,1"},
        {"the beginners' room", "typeCard0", "200", 0, "", "10000001,0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = atRoomChoice();
        // Coins and VIP are set after the scene has opened, so the check has to read the
        // connection at the moment of the press and not a copy taken when the scene started.
        c->connection().coin = k.coins;
        c->connection().vip = k.vip;
        ASSERT_TRUE(c->click(k.card));
        c->frames(1);
        EXPECT_EQ(c->toastText(), k.toast);
        // A refusal must leave the player where they were: no message 9 goes out and the type list
        // stays up.
        if (*k.request == '\0') {
            EXPECT_THAT(c->server->dataOf(kStartMatchMaking), IsEmpty());
            EXPECT_TRUE(c->shown("typeBox"));
        } else {
            EXPECT_THAT(c->server->dataOf(kStartMatchMaking), ElementsAre(k.request));
            EXPECT_TRUE(c->shown("roomListBox"));
        }
    }
}

TEST(RoomChoice, WaitingShowsThePlayerInTheMiddleSeatAndCountsMinutesFirst) {
    auto c = atRoomChoice();
    ASSERT_TRUE(c->click("typeCard0"));
    EXPECT_TRUE(c->connection().needReNewUserValues);
    EXPECT_FALSE(c->shown("typeBox"));
    EXPECT_TRUE(c->shown("stopMatchMaking"));
    EXPECT_FALSE(c->shown("backBtn"));
    EXPECT_TRUE(c->shown("holderSlider"));
    // Slot 2 is the middle seat and belongs to the player, who is drawn there at once, before any
    // seat list has come from the server.
    const auto& seat = manager().widgets().seats[2];
    EXPECT_TRUE(seat.filled->visible());
    EXPECT_EQ(seat.userName->text(), "آزمون");
    EXPECT_FALSE(manager().widgets().seats[0].filled->visible());
    // The extra 0.05 seconds carries the clock just past its 75th tick and stays well short of the
    // 76th. 75 seconds is 1 minute and 15 seconds, hence "01:15".
    c->runFor(75.05);
    EXPECT_EQ(manager().waitSeconds(), 75);
    EXPECT_EQ(c->textOf("waitTimer"), "01:15");
    SCOPED_TRACE("a second press while waiting sends nothing more");
    // The type list is hidden by now, so the second press is made on the manager directly. Without
    // the guard on a running wait, a second seat would be asked for.
    manager().StartMatchMaking();
    EXPECT_EQ(c->server->count(kStartMatchMaking), 1u);
}

// Both fields are padded to two digits, and seconds roll over at 60: 59 gives "00:59" and 60 gives
// "01:00". The highest value covered is 3599, which is 59 * 60 + 59.
TEST(RoomChoice, TheWaitingClockReadsMinutesThenSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {75, "01:15"}, {3599, "59:59"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(lobby::WaitClockText(seconds), text) << seconds;
}

TEST(RoomChoice, StopSendsTheRoomKnownSoFarAndReturnsToTheTypeList) {
    struct Case {
        const char* name;
        const char* roomReply;  // nullptr: stop before reply 10
        // The data is "room id,player id". Before reply 10 the room id is still empty, so the
        // message starts with the comma and the server can tell who leaves only from the second
        // field.
        const char* leave;
    };
    const Case cases[] = {
        {"before the room id arrived", nullptr, ",10000001"},
        {"after it", "777", "777,10000001"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = atRoomChoice();
        ASSERT_TRUE(c->click("typeCard0"));
        if (k.roomReply != nullptr) {
            c->server->send(kRoomReply, k.roomReply);
            // The reply has to be handled before the stop button is pressed, or the leave message
            // would go out without 777.
            c->frames(2);
        }
        ASSERT_TRUE(c->click("stopMatchMaking"));
        EXPECT_THAT(c->server->dataOf(kLeaveRoom), ElementsAre(k.leave));
        EXPECT_TRUE(c->shown("typeBox"));
        EXPECT_TRUE(c->shown("backBtn"));
        EXPECT_FALSE(c->shown("holderSlider"));
        EXPECT_EQ(c->textOf("waitTimer"), "سطح را انتخاب کنید");
        // Stopping frees the seat through fill alone and leaves userID in place. Code that asks
        // whether a seat is taken must therefore test fill, since a userID may outlast the wait.
        EXPECT_EQ(c->connection().inRoomUserData[2].fill, 0);
        EXPECT_EQ(c->connection().inRoomUserData[2].userID, "10000001") << "the id stays";
    }
}

// Refusals arrive under the same code as a room id, told apart only by their value. They must be
// caught before the id is stored: roomId stays empty, and no leave message is sent because no room
// was ever given.
TEST(RoomChoice, TheServersRefusalsReturnToTheTypeListWithTheirToast) {
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "سکه به اندازه کافی"},
        {"-2", "اشتراک ویژه ندارید"},
        {"-3", "درحال به روزرسانی هستیم دقایقی دیگر تلاش کنید"},
    };
    for (const auto& [reply, toast] : cases) {
        SCOPED_TRACE(reply);
        auto c = atRoomChoice();
        ASSERT_TRUE(c->click("typeCard0"));
        c->server->send(kRoomReply, reply);
        c->frames(2);
        EXPECT_EQ(c->toastText(), toast);
        EXPECT_FALSE(manager().matchMaking());
        EXPECT_TRUE(c->shown("typeBox"));
        EXPECT_TRUE(c->shown("backBtn"));
        EXPECT_THAT(c->server->dataOf(kLeaveRoom), IsEmpty());
        EXPECT_EQ(c->connection().roomId, "");
    }
}

TEST(RoomChoice, EscapeWhileWaitingKeepsThePlayerInTheRoom) {
    auto c = atRoomChoice();
    ASSERT_TRUE(c->click("typeCard0"));
    c->sceneCanvas().post(ui::InputEvent::keyDown(ui::Key::Escape));
    c->frames(2);
    EXPECT_EQ(c->toastText(), "در حین تشکیل بازی نمی توانید خارج بشید.");
    EXPECT_EQ(c->sceneName(), client::kMainSceneName);
}

// Rows are split by "|", with the name first and the user id last. The player's own row comes
// second here yet lands in slot 2. The row before it goes to slot 1 and the row after it to slot
// 0, and with three rows slot 3 stays free.
TEST(RoomChoice, TheSeatListFillsTheOtherSeatsAroundThePlayer) {
    auto c = atRoomChoice();
    ASSERT_TRUE(c->click("typeCard0"));
    // The last argument tells the two kinds of seat list apart: 1 for a matched room, which is
    // centred on the player, and 2 for a friend room, which is centred on the owner.
    c->server->send(kSeatList, "علی,2,50,3,20000001|آزمون,1,120,7,10000001|رضا,3,10,1,20000003", 1);
    c->frames(2);
    const auto& slots = c->connection().inRoomUserData;
    EXPECT_EQ(slots[0].userID, "20000003");
    EXPECT_EQ(slots[1].userID, "20000001");
    EXPECT_EQ(slots[2].userID, "10000001");
    EXPECT_EQ(slots[3].fill, 0);
    EXPECT_EQ(manager().widgets().seats[0].userName->text(), "رضا");
    EXPECT_EQ(manager().widgets().seats[1].userName->text(), "علی");
    EXPECT_FALSE(manager().widgets().seats[3].filled->visible());
}

TEST(RoomChoice, AFriendRoomsSeatListPutsTheOwnerInTheMiddle) {
    auto c = atRoomChoice();
    // The owner must be known before the list arrives, because the seats are laid out around that
    // id. The player's own id is not in this list at all, so only "B" can decide the middle.
    c->connection().roomIdOwner = "B";
    c->server->send(kSeatList, "a,0,0,0,A|b,0,0,0,B|c,0,0,0,C", 2);
    c->frames(2);
    const auto& slots = c->connection().inRoomUserData;
    EXPECT_EQ(slots[0].userID, "C");
    EXPECT_EQ(slots[1].userID, "A");
    EXPECT_EQ(slots[2].userID, "B");
}

TEST(RoomChoice, TheSliderCyclesItsStopsAndOpensOnlyWebAddressesOrTheShop) {
    auto c = atRoomChoice();
    // Each row is "picture,kind,address". Kind 2 opens a web address, kind 1 leads to the shop and
    // kind 0 does nothing.
    c->server->send(kSlider,
                    "a.png,2,https://example.com/a|b.png,2,javascript:alert(1)|c.png,1,|d.png,0,");
    c->frames(2);
    ASSERT_EQ(manager().slides().size(), 4u);
    EXPECT_TRUE(c->shown("sliderBox"));
    std::vector<int> stops;
    // Each pass spans one three-second step. Five samples over four slides show both the wrap from
    // 3 to 0 and a full round back to 3.
    for (int i = 0; i < 5; ++i) {
        c->runFor(3);
        stops.push_back(manager().currentSlide());
    }
    EXPECT_THAT(stops, ElementsAre(3, 0, 1, 2, 3));
    // Slides 0 and 1 are both of kind 2, but only the https address is opened; the javascript one
    // is dropped. Slide 2 is pressed last because it leaves the scene that manager() depends on.
    manager().PressSlide(0);
    manager().PressSlide(1);
    manager().PressSlide(3);
    EXPECT_THAT(c->openedUrls, ElementsAre("https://example.com/a"));
    manager().PressSlide(2);
    c->frames(2);
    EXPECT_EQ(c->sceneName(), client::kShopSceneName);
}

TEST(RoomChoice, OnlyAnOwnedEnvironmentCanBeChosen) {
    auto c = atRoomChoice();
    // Makes environment 2 owned while 0 is still the selected one, so the two clicks below tell a
    // refused choice from an accepted one.
    c->connection().enList[2].isBuy = true;
    ASSERT_TRUE(c->click("enButton"));
    ASSERT_TRUE(c->shown("enBox"));
    ASSERT_TRUE(c->click("envirenment1"));
    EXPECT_EQ(c->connection().enSelected, 0) << "environment 1 is not owned";
    ASSERT_TRUE(c->click("envirenment2"));
    EXPECT_EQ(c->connection().enSelected, 2);
    const ui::Widget& tiles = *manager().widgets().enList;
    // Paths are relative to the tile list. The result of find is dereferenced, so each path must
    // exist.
    auto visible = [&](const char* path) { return tiles.find(path)->visible(); };
    EXPECT_TRUE(visible("envirenment2/imgEnSelected"));
    EXPECT_FALSE(visible("envirenment0/imgEnSelected"));
    EXPECT_FALSE(visible("envirenment2/imgEnLoock"));
    EXPECT_TRUE(visible("envirenment1/imgEnLoock"));
}

}  // namespace
