// The party room against a scripted server: the owner's and the guest's views, the
// seats from the seat list, starting, removing, leaving, and the invitation panel
// with its search and paging.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/lobby/friend_match_manager.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby::FriendMatchManager;
using lobby_testing::ClientInScene;
using lobby_testing::kOwnId;
using lobby_testing::LobbyClient;
using lobby_testing::ScrollToEnd;
using lobby_testing::ToastOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Puts a client into the party room as owner or guest, sends it scripted server messages, and
// checks the widgets, the connection's seat slots and the messages sent back. Most tests follow
// one path: a press or message, a few frames, then a look at the toast, the labels or the payloads
// by code. The room id and its owner live on the connection, and they decide which view is drawn
// and what the payloads carry. Clients must not overlap, so blocks and loop bodies end one before
// the next begins.
constexpr int kSeats = 28, kEnded = 76, kAvailable = 79, kInvite = 80, kLeave = 86, kRemove = 87,
              kCanStart = 88, kStart = 89, kSearch = 92;
constexpr const char* kRoom = "555";
constexpr const char* kOtherOwner = "22222222";

// Writes the room into the connection for the scene to use. As owner the client's own id is stored
// as the room's owner, otherwise 22222222.
std::unique_ptr<LobbyClient> room(bool owner) {
    return ClientInScene(client::kFriendMatchSceneName, [owner](client::Connection& c) {
        c.roomId = kRoom;
        c.roomIdOwner = owner ? kOwnId : kOtherOwner;
    });
}

const lobby::FriendMatchWidgets& widgets() {
    return FriendMatchManager::Instance()->widgets();
}

TEST(PartyRoom, TheOwnerAndTheGuestSeeTheirOwnButtons) {
    for (const bool owner : {true, false}) {
        SCOPED_TRACE(owner ? "owner" : "guest");
        auto c = room(owner);
        EXPECT_EQ(c->shown("deleteRoom"), owner);
        EXPECT_EQ(c->shown("exitMe"), !owner);
        EXPECT_EQ(widgets().titleBtnStartGame->text(),
                  owner ? "اتاق کامل نشده است" : "منتظر مدیر اتاق باشید");
        // Slot 2 is the owner's own seat in the middle, so it is left out here and must have no
        // remove button in either view.
        for (const char* remove : {"btnRemove0", "btnRemove1", "btnRemove3", "btnRemove4"})
            EXPECT_EQ(c->shown(remove), owner) << remove;
        EXPECT_FALSE(c->shown("btnRemove2"));
        EXPECT_FALSE(widgets().advisetxt->text().empty());  // a tip of the build's list
    }
}

TEST(PartyRoom, StartWaitsForTheFullRoom) {
    auto c = room(true);
    // The press is accepted before the room is full, but it only brings up the toast and sends
    // nothing.
    ASSERT_TRUE(c->click("StartPlay"));
    c->frames(2);
    EXPECT_EQ(ToastOf(*c), "اتاق هنوز کامل نشده است.");
    EXPECT_THAT(c->server->dataOf(kStart), IsEmpty());
    // Code 88 opens the start with an empty payload: the label changes, the inactive cover goes,
    // and the same button now sends the own id and the room.
    c->server->send(kCanStart, "");
    c->frames(2);
    EXPECT_EQ(widgets().titleBtnStartGame->text(), "شروع بازی");
    EXPECT_FALSE(c->shown("imageDeActiveStartGame"));
    ASSERT_TRUE(c->click("StartPlay"));
    c->frames(2);
    EXPECT_THAT(c->server->dataOf(kStart), ElementsAre(std::string(kOwnId) + ",555"));
}

TEST(PartyRoom, TheSeatListSeatsTheOwnerInTheMiddleAndDrawsEachSeatOnce) {
    auto c = room(false);
    // A row is name, avatar number, points, cups and id. Row A gives avatar_1, 480 points shown
    // with level 12, and 95 cups.
    c->server->send(kSeats, "A,1,480,95,11111111|B,2,0,30,22222222|C,3,100,0,33333333", 2);
    c->frames(3);
    const auto& slots = c->connection().inRoomUserData;
    // Slots do not follow the order of the rows: the owner B, second in the list, takes slot 2,
    // while A takes slot 1 and C slot 0. Slot 3 gets nobody and keeps fill 0.
    EXPECT_EQ(slots[0].userID, "33333333");
    EXPECT_EQ(slots[1].userID, "11111111");
    EXPECT_EQ(slots[2].userID, kOtherOwner);
    EXPECT_EQ(slots[3].fill, 0);
    const auto& seats = widgets().userInRoomWaitGameStart;
    EXPECT_TRUE(seats[1]->filledLook->visible());
    EXPECT_FALSE(seats[1]->emptyLook->visible());
    EXPECT_EQ(seats[1]->userName->text(), "A");
    EXPECT_EQ(seats[1]->level->text(), "12 : سطح  - 480 : امتیاز ");
    EXPECT_EQ(seats[1]->rankName->text(), "Silver");
    EXPECT_EQ(seats[1]->cup->text(), "95");
    EXPECT_EQ(seats[1]->avatar->pictureKey(), "ui/avatar_1");
    EXPECT_TRUE(seats[3]->emptyLook->visible());
    EXPECT_FALSE(seats[3]->filledLook->visible());
    // A fill of 2 marks a slot already drawn, which is what makes the redraw below skip it.
    EXPECT_EQ(slots[1].fill, 2);

    // A drawn slot is left alone until a new seat list fills it again.
    c->connection().inRoomUserData[1].username = "changed";
    FriendMatchManager::Instance()->FillUiUserInRoomList();
    EXPECT_EQ(seats[1]->userName->text(), "A");
}

TEST(PartyRoom, RemoveSendsTheSlotsPlayerAndLeavingGoesHome) {
    {
        auto c = room(true);
        c->server->send(kSeats, "me,1,0,0,12345678|A,1,0,0,11111111", 2);
        c->frames(3);
        // The number in the button's name is the slot, and slot 0 holds player A. The payload is
        // the slot's player, the room and the owner.
        ASSERT_TRUE(c->click("btnRemove0"));
        ASSERT_TRUE(c->click("btnRemove4"));  // an empty slot sends its empty id too
        c->frames(1);
        EXPECT_THAT(c->server->dataOf(kRemove),
                    ElementsAre("11111111,555,12345678", ",555,12345678"));
        ASSERT_TRUE(c->click("deleteRoom"));
        // Deleting the room takes a second press to confirm, whereas the guest's exit below sends
        // at once.
        ASSERT_TRUE(c->click("OpenRequestRemoveRoomConfirm"));
        c->frames(2);
        EXPECT_THAT(c->server->dataOf(kEnded), ElementsAre("12345678,555"));
        EXPECT_EQ(c->sceneName(), client::kHomeSceneName);
        // Leaving clears the seats, so the next room does not start with these players.
        EXPECT_EQ(c->connection().inRoomUserData[0].userID, "");
    }
    {
        auto c = room(false);
        ASSERT_TRUE(c->click("exitMe"));
        c->frames(2);
        // A guest's leave names the owner as well: own id, room, owner id.
        EXPECT_THAT(c->server->dataOf(kLeave), ElementsAre("12345678,555,22222222"));
        EXPECT_EQ(c->sceneName(), client::kHomeSceneName);
    }
}

TEST(PartyRoom, TheServerEndingTheRoomTellsAndGoesHome) {
    struct Case {
        int code;
        const char* toast;
    } cases[] = {
        {kEnded, "اتاق بازی دوستانه به درخواست سازنده حذف شد"},
        {85, "سکه برای ورود به بازی دوستانه ندارید"},
        {kRemove, "مدیر شما را از اتاق بازی دوستانه حذف کرد"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        auto c = room(false);
        c->server->send(k.code, "");
        c->frames(2);
        EXPECT_EQ(ToastOf(*c), k.toast);
        // The room is forgotten right away, before the scene changes.
        EXPECT_EQ(c->connection().roomId, "");
        EXPECT_EQ(c->connection().roomIdOwner, "");
        // The scene holds for at least 2.5 seconds with the toast up and has changed by about 3.2
        // seconds.
        c->runFor(2.5);
        EXPECT_EQ(c->sceneName(), client::kFriendMatchSceneName);
        c->runFor(0.7);
        EXPECT_EQ(c->sceneName(), client::kHomeSceneName);
    }
}

TEST(PartyRoom, OnlyTheOwnerInvites) {
    {
        // One client at a time: scene managers and the connection are process-wide.
        auto guest = room(false);
        ASSERT_TRUE(guest->click("FriendListAvailable"));
        guest->frames(2);
        EXPECT_EQ(ToastOf(*guest), "فقط مدیر اتاق می تواند دعوت کند");
        EXPECT_FALSE(guest->shown("initFriendGame"));
        EXPECT_THAT(guest->server->dataOf(kAvailable), IsEmpty());
    }

    auto owner = room(true);
    ASSERT_TRUE(owner->click("FriendListAvailable"));
    owner->frames(2);
    EXPECT_TRUE(owner->shown("initFriendGame"));
    EXPECT_THAT(owner->server->dataOf(kAvailable), ElementsAre("12345678,0"));
    // The last field tells whether the friend is online: -1 gives Ali the grey dot, and 4 gives
    // Nima the green one.
    owner->server->send(kAvailable, "11111111,Ali,1,-1|33333333,Nima,2,4");
    owner->frames(2);
    auto& list = *widgets()._UserAvailableFriendController;
    ASSERT_EQ(list.rowCount(), 2u);
    auto* row = dynamic_cast<lobby::userItemAddParty*>(list.rows()[1]);
    EXPECT_EQ(row->imageOnlineStatus->tint(), (ui::Color{120, 250, 33, 100}));
    EXPECT_EQ(dynamic_cast<lobby::userItemAddParty*>(list.rows()[0])->imageOnlineStatus->tint(),
              (ui::Color{80, 80, 80, 100}));
    // The row swaps its add picture for the confirm picture on the click, before any reply. The
    // invitation then carries the own id, the room and the friend's id, taken from the row.
    row->statusImageAdd->click();
    EXPECT_FALSE(row->statusImageAdd->visible());
    EXPECT_TRUE(row->statusImageConfirm->visible());
    owner->frames(1);
    EXPECT_THAT(owner->server->dataOf(kInvite), ElementsAre("12345678,555,33333333"));
}

TEST(PartyRoom, TheFriendsPanelPagesByTwelveUntilAnEmptyPage) {
    auto c = room(true);
    ASSERT_TRUE(c->click("FriendListAvailable"));
    std::string page;
    // Builds one full page of twelve rows, with ids 10000000 to 10000011.
    for (int i = 0; i < 12; ++i)
        page += std::to_string(10000000 + i) + ",f" + std::to_string(i) + ",1,0|";
    c->server->send(kAvailable, page);
    c->frames(2);
    auto& list = *widgets()._UserAvailableFriendController;
    ScrollToEnd(*c, list);
    // The request's second number is the offset of the page: 0 on opening, then 12 once twelve
    // rows are held.
    EXPECT_THAT(c->server->dataOf(kAvailable), ElementsAre("12345678,0", "12345678,12"));
    // An empty page marks the end of the list, so the next scroll must not ask again and the rows
    // held must stay.
    c->server->send(kAvailable, "");
    c->runFor(1.5);
    ScrollToEnd(*c, list, 1.5);
    EXPECT_EQ(c->server->count(kAvailable), 2u);
    EXPECT_EQ(list.rowCount(), 12u);
}

TEST(PartyRoom, TheSearchIsBoundedAndRefusesSeparators) {
    // 35 characters is the longest name accepted; the second case adds one more and is refused.
    const std::string name35(35, 'n');
    struct Case {
        std::string typed;
        std::string sent;  // "" = nothing sent
        const char* toast;
        bool emptied;
    } cases[] = {
        {name35, std::string(kOwnId) + "," + name35, "", false},
        {name35 + "n", "", "نام نامعتبر است", true},
        {"", "", "نام را وارد کنید", false},
        {"Ali,1", "", "نام نامعتبر است", true},
        {"Ali|x", "", "نام نامعتبر است", true},
        {"سارا", std::string(kOwnId) + ",سارا", "", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        auto c = room(true);
        ASSERT_TRUE(c->click("FriendListAvailable"));
        // The text is set directly, so the case reaches the check made by the search button
        // whatever the field itself would take.
        widgets().userFriendName->setText(k.typed, false);
        ASSERT_TRUE(c->click("FriendSearch"));
        c->frames(2);
        EXPECT_EQ(ToastOf(*c), k.toast);
        if (k.sent.empty()) {
            EXPECT_THAT(c->server->dataOf(kSearch), IsEmpty());
        } else {
            EXPECT_THAT(c->server->dataOf(kSearch), ElementsAre(k.sent));
        }
        // A name refused as invalid is also wiped from the field, while one that was sent stays
        // there. The empty case is empty anyway.
        EXPECT_EQ(widgets().userFriendName->text().empty(), k.emptied || k.typed.empty());
    }
}

TEST(PartyRoom, ASearchReplyReplacesTheListAndNoMatchLeavesIt) {
    auto c = room(true);
    ASSERT_TRUE(c->click("FriendListAvailable"));
    c->server->send(kAvailable, "11111111,Ali,1,-1|33333333,Nima,2,4");
    c->frames(2);
    // A search without a match answers with an empty payload. It raises a toast and keeps the two
    // rows already listed.
    c->server->send(kSearch, "");
    c->frames(2);
    EXPECT_EQ(ToastOf(*c), "یافت نشد");
    EXPECT_EQ(widgets()._UserAvailableFriendController->rowCount(), 2u);
    c->server->send(kSearch, "33333333,Nima,2,4");
    c->frames(2);
    EXPECT_EQ(widgets()._UserAvailableFriendController->rowCount(), 1u);
}

}  // namespace
