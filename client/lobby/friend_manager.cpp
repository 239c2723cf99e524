/*
 * Fills the friends list and the requests list from server replies and sends the player's answers
 * and invitations. One manager holds the scene slot; a second destroys itself in awake before
 * building widgets, which is why start and update check the slot first. Start asks for both lists
 * at offset 0, and replies come back through HandleDataFriend with the kind that was asked for.
 * Each reply appends its rows, and scrolling asks for further pages of friends until an empty one
 * arrives.
 */
#include "client/lobby/friend_manager.h"

#include "client/connection/connection.h"
#include "client/lobby/lobby_requests.h"
#include "client/lobby/player_text_rules.h"
#include "engine/engine.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

constexpr int kRequests = 1;
constexpr int kFriends = 2;

// The message is "own id,kind,offset"; the offset counts rows already asked for, not pages.
void askList(int kind, int offset) {
    SendToServer(NetMsg_Main::relationRequestList,
                 OwnId() + "," + std::to_string(kind) + "," + std::to_string(offset));
}

}  // namespace

FriendManager* FriendManager::Instance() {
    return SceneSlot<client::FriendSceneManager>::Instance<FriendManager>();
}

void FriendManager::awake() {
    if (!slot_.take(this)) {
        destroy();
        return;
    }
    w_ = BuildFriendScreen(canvas_.root());
    w_.frame.back->setOnClick([this] { GoMain(); });
    w_.openAddForm->setOnClick([this] { openAddForm(); });
    w_.sendAdd->setOnClick([this] { senAddFirend(); });
    w_.closeAddForm->setOnClick([this] { closeAddForm(); });
    // At most one of the two fields holds text.
    w_.phoneNumber->setOnValueChanged(
        [this](const std::string&) { w_.userIDAdd->setText("", false); });
    w_.userIDAdd->setOnValueChanged(
        [this](const std::string&) { w_.phoneNumber->setText("", false); });
    canvas_.setOnBack([this] { GoMain(); });
}

void FriendManager::start() {
    if (!slot_.held())
        return;
    if (Connection* connection = Connection::Instance())
        connection->CleanScreen();
    askList(kFriends, 0);
    askList(kRequests, 0);
    ResetItem();
}

void FriendManager::onDestroy() {
    slot_.release();
}

// Clears the rows and the last-row mark together, since the mark speaks of a row that no longer
// exists. The page offsets are left alone.
void FriendManager::ResetItem() {
    w_._UserFriendControllerConfirm->clear();
    w_._UserFriendControllerWaiting->clear();
    friendsPaging.hasLastCreatedObject = false;
}

void FriendManager::update() {
    if (!slot_.held())
        return;
    // The requests list never marks a last row, so only the friends list pages.
    if (friendsPaging.WantsMore(*w_._UserFriendControllerConfirm, *w_.needMore, *w_.loadingData)) {
        // `friendsType` is 0 until the first friends reply, and GetMoreData does nothing for 0.
        w_.loadingData->ActiveLoadingData();
        GetMoreData(friendsType);
    }
}

void FriendManager::addRows(ui::ScrollList& list, const std::vector<UserList>& rows, int kind) {
    for (const auto& record : rows) {
        auto& row = list.addRow<itemListUserFriendPrefab>();
        row.InitFriend(record, kind);
        // Read after InitFriend has filled the row, and copied into the handlers.
        const std::string other = row.userIDFriend;
        // The handlers hold the row by reference, so a row must keep its address while its buttons
        // live. Answering hides the row's box but leaves the row in the list until the list is
        // cleared.
        auto answer = [&row, other](NetMsg_Main code) {
            row.itemBox->setVisible(false);
            SendToServer(code, OwnId() + "," + other);
        };
        row.confirm->setOnClick([answer] { answer(NetMsg_Main::acceptRelationRequest); });
        row.decline->setOnClick([answer] { answer(NetMsg_Main::ignoreRelationRequest); });
        // Removing a friend and declining a request send the same code; the message names only the
        // two players.
        row.remove->setOnClick([answer] { answer(NetMsg_Main::ignoreRelationRequest); });
    }
}

void FriendManager::HandleDataFriend(const std::string& data, int handler) {
    if (handler != kRequests && handler != kFriends)
        return;
    const auto rows = ParseFriendRows(data);
    if (handler == kFriends) {
        // An empty page ends the paging, and nothing in this class turns it on again. The last-row
        // mark needs at least one row, so it is set only for a page that has some.
        if (rows.empty())
            friendsPaging._allowGetMoreData = false;
        w_.loadingData->ActiveLoadingData();
        addRows(*w_._UserFriendControllerConfirm, rows, kFriends);
        if (!rows.empty())
            friendsPaging.hasLastCreatedObject = true;
        friendsType = kFriends;
        return;
    }
    w_.loadingData->ActiveLoadingData();
    w_.counterRequest->setVisible(!rows.empty());
    // The badge counts the rows of this reply alone.
    w_.counterRequestText->setText(std::to_string(rows.size()));
    addRows(*w_._UserFriendControllerWaiting, rows, kRequests);
    requestsType = kRequests;
}

// The offset grows before the request because start has already asked for offset 0: with steps of
// 8 the next requests carry 8, then 16. Requests count in `allFriendPagination` and friends in
// `waitingFriendPagination`.
void FriendManager::GetMoreData(int type) {
    if (type == kRequests) {
        allFriendPagination += pagination;
        askList(kRequests, allFriendPagination);
    } else if (type == kFriends) {
        waitingFriendPagination += pagination;
        askList(kFriends, waitingFriendPagination);
    }
}

void FriendManager::senAddFirend() {
    const std::string id = w_.userIDAdd->text();
    const std::string phone = w_.phoneNumber->text();
    if (id.empty() && phone.empty()) {
        Toast("اطلاعات را به درستی وارد کنید");
        return;
    }
    // A phone number takes precedence if both fields hold text. One of them is filled at this
    // point, so `target` is never empty.
    const bool byPhone = !phone.empty();
    const std::string& target = byPhone ? phone : id;
    std::string own = OwnId();
    if (byPhone) {
        const Connection* connection = Connection::Instance();
        // The player's own phone is known only from the device's store. With none kept, `own` is
        // empty and cannot equal the target, so the request goes out.
        own = connection != nullptr
                  ? connection->keyValueStore().GetString(client::kPhoneNumberKey, "")
                  : std::string();
    }
    // Tested before sending because the message is split at its commas: a comma inside the target
    // would shift the mode field behind it.
    if (HoldsForbiddenCharacter(target)) {
        Toast("اطلاعات را به درستی وارد کنید");
    } else if (target == own) {
        Toast("خودتون را نمی تونید به دوستانتون اضافه کنید");
    } else {
        SendToServer(NetMsg_Main::addRelationRequest,
                     OwnId() + "," + target + "," + (byPhone ? "1" : "0"));
        closeAddForm();
    }
    // Empties the fields after a refusal as well as after sending, though the form closes only
    // after sending.
    resetInputField();
}

void FriendManager::openAddForm() {
    w_.AddForm->setVisible(true);
}

void FriendManager::closeAddForm() {
    w_.AddForm->setVisible(false);
}

void FriendManager::resetInputField() {
    w_.userIDAdd->setText("", false);
    w_.phoneNumber->setText("", false);
}

void FriendManager::GoMain() {
    engine().loadScene(client::kHomeSceneName);
}

}  // namespace lobby
