// The friends scene against a scripted server: the two lists and the badge, paging
// of the friends list, the row buttons, and the add form by id or by phone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/lobby/friend_manager.h"
#include "tests/client/lobby/social_test_support.h"

namespace {

using lobby::FriendManager;
using lobby::itemListUserFriendPrefab;
using lobby_testing::ClientInScene;
using lobby_testing::kOwnId;
using lobby_testing::LobbyClient;
using lobby_testing::ScrollToEnd;
using lobby_testing::ToastOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Enters the friends scene, feeds it list replies, and checks rows, badge, paging and outgoing
// messages. One message code carries both lists, and a kind tells them apart: 1 for requests
// waiting for an answer, 2 for confirmed friends. Row buttons and the add form then send their own
// codes, each payload starting with the own id. Most tests send a reply, run frames, and read the
// widgets of the current FriendManager.
constexpr int kAdd = 69, kList = 70, kAccept = 71, kIgnore = 72;
constexpr const char* kStoredPhone = "09121112233";

// Makes count rows numbered from first, odd ones offline (-1) and even ones online (3). For
// example, rows(2) gives "10000001,friend1,1,-1|10000002,friend2,1,3|".
std::string rows(int count, int first = 1) {
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += std::to_string(10000000 + i) + ",friend" + std::to_string(i) + ",1," +
                (i % 2 ? "-1" : "3") + "|";
    return text;
}

std::unique_ptr<LobbyClient> friendsScene() {
    auto c = ClientInScene(client::kFriendSceneName);
    // The add form compares a typed phone number with this stored one to recognise the own
    // account.
    c->store->SetString(client::kPhoneNumberKey, kStoredPhone);
    return c;
}

// The cast gives null for a row of another type, so callers rely on the list holding friend rows
// only.
std::vector<itemListUserFriendPrefab*> rowsOf(ui::ScrollList& list) {
    std::vector<itemListUserFriendPrefab*> out;
    for (ui::Widget* row : list.rows())
        out.push_back(dynamic_cast<itemListUserFriendPrefab*>(row));
    return out;
}

TEST(FriendScene, StartAsksForFriendsThenRequests) {
    auto c = friendsScene();
    // Each payload is own id, kind and offset. Friends (2) are asked for first, then requests (1),
    // both from offset 0.
    EXPECT_THAT(c->server->dataOf(kList),
                ElementsAre(std::string(kOwnId) + ",2,0", std::string(kOwnId) + ",1,0"));
}

TEST(FriendScene, RequestsShowTheirCountOnTheBadgeWithAcceptAndDecline) {
    auto c = friendsScene();
    const auto& w = FriendManager::Instance()->widgets();
    // The last argument is the kind, so these rows land in the requests list and count on the
    // badge.
    c->server->send(kList, rows(2), 1);
    c->frames(2);
    EXPECT_TRUE(w.counterRequest->visible());
    EXPECT_EQ(w.counterRequestText->text(), "2");
    const auto requests = rowsOf(*w._UserFriendControllerWaiting);
    ASSERT_EQ(requests.size(), 2u);
    for (auto* row : requests) {
        EXPECT_TRUE(row->confirmBox->visible());
        // A request offers accept and decline only; the remove button belongs to confirmed
        // friends.
        EXPECT_FALSE(row->remove->visible());
    }
    // An empty requests list takes the badge away rather than showing a zero.
    c->server->send(kList, "", 1);
    c->frames(2);
    EXPECT_FALSE(w.counterRequest->visible());
}

TEST(FriendScene, ARowReadsOnlineOrOfflineWithItsDot) {
    struct Case {
        const char* internalId;
        const char* status;
        ui::Color dot;
    } cases[] = {
        {"-1", "آفلاین", {80, 80, 80, 50}},
        {"0", "آنلاین", {120, 250, 33, 100}},
        {"17", "آنلاین", {120, 250, 33, 100}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.internalId);
        auto c = friendsScene();
        // Only -1 means offline. The case with 0 holds the border, since 0 already counts as
        // online.
        c->server->send(kList, std::string("10000001,Sara,2,") + k.internalId + "|", 2);
        c->frames(2);
        const auto friends =
            rowsOf(*FriendManager::Instance()->widgets()._UserFriendControllerConfirm);
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0]->itemUserStatus->text(), k.status);
        EXPECT_EQ(friends[0]->statusImage->tint(), k.dot);
        EXPECT_EQ(friends[0]->itemUserName->text(), "Sara");
        EXPECT_EQ(friends[0]->itemUserAvatar->pictureKey(), "ui/avatar_2");
        EXPECT_FALSE(friends[0]->confirmBox->visible());
        EXPECT_EQ(friends[0]->userIDFriend, "10000001");
    }
}

TEST(FriendScene, TheFriendsCounterGrowsBeforeEachPageUntilAnEmptyOne) {
    auto c = friendsScene();
    auto& list = *FriendManager::Instance()->widgets()._UserFriendControllerConfirm;
    c->server->send(kList, rows(8), 2);
    c->runFor(1.2);
    // Forgets the two requests of the scene's start, so the payloads below come from scrolling
    // alone.
    c->server->received.clear();
    ScrollToEnd(*c, list);
    // Eight rows make a page, and the offset grows by eight with each one: 8 here, 16 after the
    // second page.
    EXPECT_THAT(c->server->dataOf(kList), ElementsAre(std::string(kOwnId) + ",2,8"));
    // The second page starts at number 9, so its ids do not repeat those of the first.
    c->server->send(kList, rows(8, 9), 2);
    c->runFor(1.2);
    ScrollToEnd(*c, list);
    EXPECT_THAT(c->server->dataOf(kList),
                ElementsAre(std::string(kOwnId) + ",2,8", std::string(kOwnId) + ",2,16"));
    // The empty page ends the paging: another scroll leaves the count at 2 and all 16 rows in
    // place.
    c->server->send(kList, "", 2);
    c->runFor(1.2);
    ScrollToEnd(*c, list, 2);
    EXPECT_EQ(c->server->count(kList), 2u);
    EXPECT_EQ(list.rowCount(), 16u);
}

TEST(FriendScene, RowButtonsHideTheRowAndAnswer) {
    struct Case {
        int kind;
        const char* button;
        int code;
    } cases[] = {{1, "confirm", kAccept}, {1, "delete", kIgnore}, {2, "remove", kIgnore}};
    // Declining a request and removing a friend send the same code, 72; only the list and the
    // button differ.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.button);
        auto c = friendsScene();
        c->server->send(kList, "10000005,Sara,2,-1|", k.kind);
        c->frames(2);
        const auto& w = FriendManager::Instance()->widgets();
        auto& list =
            k.kind == 1 ? *w._UserFriendControllerWaiting : *w._UserFriendControllerConfirm;
        // The row is held across the click and read afterwards. The button hides the row's box and
        // leaves the row itself in the list.
        auto* row = rowsOf(list)[0];
        ASSERT_TRUE(c->click(k.button));
        c->frames(2);
        EXPECT_FALSE(row->itemBox->visible());
        EXPECT_THAT(c->server->dataOf(k.code), ElementsAre(std::string(kOwnId) + ",10000005"));
    }
}

TEST(FriendScene, TheAddFormSendsByIdOrByPhoneAndRefusesTheOwnAccount) {
    struct Case {
        const char* id;     // typed first
        const char* phone;  // typed second ("" = not typed)
        const char* sent;   // "" = nothing sent
        const char* toast;
    } cases[] = {
        {"87654321", "", "12345678,87654321,0", ""},
        {"87654321", "09127654321", "12345678,09127654321,1", ""},  // the phone empties the id
        {kOwnId, "", "", "خودتون را نمی تونید به دوستانتون اضافه کنید"},
        {"", kStoredPhone, "", "خودتون را نمی تونید به دوستانتون اضافه کنید"},
        {"", kOwnId, "12345678,12345678,1", ""},  // a phone is compared with the phone
        {"", "", "", "اطلاعات را به درستی وارد کنید"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.id) + "/" + k.phone);
        auto c = friendsScene();
        ASSERT_TRUE(c->click("openAddForm"));
        c->frames(1);
        // An empty string in the table means the field is not touched at all, which differs from
        // typing nothing into it.
        if (*k.id)
            c->typeInto("userIDAdd", k.id);
        if (*k.phone) {
            // Typing a phone number empties the id field, so only one target is ever left to send.
            c->typeInto("phoneNumber", k.phone);
            EXPECT_EQ(FriendManager::Instance()->widgets().userIDAdd->text(), "");
        }
        c->frames(1);
        ASSERT_TRUE(c->click("senAddFirend"));
        c->frames(2);
        EXPECT_EQ(ToastOf(*c), k.toast);
        const auto& w = FriendManager::Instance()->widgets();
        if (*k.sent) {
            // The last field tells how the target is meant, 0 for an id and 1 for a phone. That is
            // why the own id typed as a phone number is still sent.
            EXPECT_THAT(c->server->dataOf(kAdd), ElementsAre(k.sent));
            EXPECT_FALSE(w.AddForm->visible());
        } else {
            EXPECT_THAT(c->server->dataOf(kAdd), IsEmpty());
        }
        // The fields are wiped after a refusal as well as after a send. With nothing typed there
        // is nothing to check.
        const bool emptied = *k.id || *k.phone;
        if (emptied) {
            EXPECT_EQ(w.userIDAdd->text(), "");
            EXPECT_EQ(w.phoneNumber->text(), "");
        }
    }
}

TEST(FriendScene, ATargetWithASeparatorIsRefusedBeforeSending) {
    auto c = friendsScene();
    auto* friends = FriendManager::Instance();
    // The fields take digits only; text set by other means is checked again.
    const_cast<ui::InputField*>(friends->widgets().userIDAdd)
        ->setContentType(ui::ContentType::Standard);
    // The comma is the payload's field separator. Sent as it is, this target would turn the three
    // fields into four, "12345678,1,2,0".
    friends->widgets().userIDAdd->setText("1,2", false);
    friends->senAddFirend();
    c->frames(2);
    EXPECT_THAT(c->server->dataOf(kAdd), IsEmpty());
    EXPECT_EQ(ToastOf(*c), "اطلاعات را به درستی وارد کنید");
}

}  // namespace
