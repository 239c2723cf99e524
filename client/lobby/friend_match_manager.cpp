/*
 * Runs the waiting room of a friendly game: it draws the seats, lets the owner invite and remove
 * players, and starts the game once the room is reported full. Seats, room id and owner id live in
 * the connection, so the screen reads them afresh for each action. The manager that takes the
 * scene slot builds the widgets in awake; one that fails destroys itself, and start and update
 * then do nothing for it. The invite panel pages through available friends with one offset and one
 * paging state, which a search suspends and a reopened list resets. Leaving sends a message,
 * empties the seats and loads the home scene, in that order.
 */
#include "client/lobby/friend_match_manager.h"

#include "client/connection/connection.h"
#include "client/lobby/lobby_requests.h"
#include "client/lobby/player_text_rules.h"
#include "engine/engine.h"
#include "engine/random.h"

namespace lobby {

using client::Connection;
using protocol::NetMsg_Main;

namespace {

constexpr std::size_t kLongestSearch = 35;
constexpr const char* kInvalidName = "نام نامعتبر است";

}  // namespace

FriendMatchManager* FriendMatchManager::Instance() {
    return SceneSlot<client::FriendMatchSceneManager>::Instance<FriendMatchManager>();
}

void FriendMatchManager::awake() {
    if (!slot_.take(this)) {
        destroy();
        return;
    }
    w_ = BuildFriendMatchScreen(canvas_.root());
    for (std::size_t slot = 0; slot < w_.btnRemove.size(); ++slot) {
        // Not every seat needs a remove button, so entries may be null. The handler keeps the
        // seat's index, which picks the player when pressed.
        if (ui::Button* remove = w_.btnRemove[slot])
            remove->setOnClick(
                [this, slot] { AdminWantRemoveUserFromParty(static_cast<int>(slot)); });
    }
    w_.deleteRoom->setOnClick([this] { OpenRequestRemoveRoom(); });
    w_.exitMe->setOnClick([this] { ExitMeFromThisParty(); });
    w_.startGame->setOnClick([this] { StartPlay(); });
    w_.invite->setOnClick([this] { FriendListAvailable(); });
    w_.confirmRemoveRoom->setOnClick([this] { OpenRequestRemoveRoomConfirm(); });
    w_.cancelRemoveRoom->setOnClick([this] { w_.openRequestRemoveRoomBox->setVisible(false); });
    w_.search->setOnClick([this] { FriendSearch(); });
    w_.searchReset->setOnClick([this] { FriendSearchReset(); });
    w_.closePanel->setOnClick([this] { w_.initFriendGame->setVisible(false); });
    canvas_.setOnBack([this] { OpenRequestRemoveRoom(); });
    // An Escape key already held when the scene wakes opens the same box as the back handler.
    if (canvas_.keyHeld(ui::Key::Escape))
        OpenRequestRemoveRoom();
}

void FriendMatchManager::start() {
    if (!slot_.held())
        return;
    // Start locks the game and sets the waiting caption, so FriendlyGamePartyCanStart has to come
    // after it to take effect.
    canStartPlay = false;
    Advise();
    // The hook is optional and is called only when one is set.
    if (settings_.keepScreenOn)
        settings_.keepScreenOn();
    if (Connection* connection = Connection::Instance())
        connection->CleanScreen();
    const bool owner = IsOwner();
    w_.deleteRoom->setVisible(owner);
    w_.exitMe->setVisible(!owner);
    w_.titleBtnStartGame->setText(owner ? "اتاق کامل نشده است" : "منتظر مدیر اتاق باشید");
    for (ui::Button* remove : w_.btnRemove) {
        if (remove != nullptr)
            remove->setVisible(owner);
    }
    FillUiUserInRoomList();
}

void FriendMatchManager::onDestroy() {
    slot_.release();
}

bool FriendMatchManager::IsOwner() const {
    const Connection* c = Connection::Instance();
    // The check for an empty id matters: without it, an empty own id and an empty owner id would
    // compare equal and make the player an owner.
    return c != nullptr && !c->id.empty() && c->roomIdOwner == c->id;
}

void FriendMatchManager::Advise() {
    const Connection* c = Connection::Instance();
    // Leaves before the draw, as an empty list has no valid index.
    if (c == nullptr || c->advise.empty())
        return;
    const auto k = random().range(0, static_cast<std::int64_t>(c->advise.size()));
    w_.advisetxt->setText(c->advise[static_cast<std::size_t>(k)]);
}

void FriendMatchManager::FillUiUserInRoomList() {
    Connection* c = Connection::Instance();
    if (c == nullptr)
        return;
    // The smaller count bounds the loop, so neither the data nor the widgets are read past their
    // end.
    const std::size_t seats = std::min(c->inRoomUserData.size(), w_.userInRoomWaitGameStart.size());
    for (std::size_t i = 0; i < seats; ++i)
        w_.userInRoomWaitGameStart[i]->Draw(c->inRoomUserData[i]);
}

void FriendMatchManager::ResetUserInRoomParty() {
    Connection* c = Connection::Instance();
    if (c == nullptr)
        return;
    // Each seat is overwritten with an empty record and the number of seats stays the same. The
    // connection keeps this data beyond the scene, so old players would otherwise remain in it.
    for (auto& slot : c->inRoomUserData)
        slot = client::InRoomUserData{};
}

void FriendMatchManager::OpenRequestRemoveRoom() {
    w_.openRequestRemoveRoomBox->setVisible(true);
}

// Shared way out for the owner and the guests. Callers build `data` from the connection before the
// call, while the room's values are still in place.
void FriendMatchManager::leaveTo(NetMsg_Main code, std::string data) {
    SendToServer(code, std::move(data));
    ResetUserInRoomParty();
    engine().loadScene(client::kHomeSceneName);
}

void FriendMatchManager::OpenRequestRemoveRoomConfirm() {
    const Connection* c = Connection::Instance();
    // Without a connection the room field is empty, but the player still goes home;
    // ExitMeFromThisParty stays in the scene in that case.
    const std::string room = c != nullptr ? c->roomId : std::string();
    leaveTo(NetMsg_Main::friendRoomEnded, OwnId() + "," + room);
}

void FriendMatchManager::ExitMeFromThisParty() {
    const Connection* c = Connection::Instance();
    if (c == nullptr)
        return;
    leaveTo(NetMsg_Main::exitMeFromThisParty, c->id + "," + c->roomId + "," + c->roomIdOwner);
}

void FriendMatchManager::AdminWantRemoveUserFromParty(int index) {
    const Connection* c = Connection::Instance();
    // The negative test comes before the cast, which would turn -1 into a huge index. The seat is
    // not emptied here, only the request is sent.
    if (c == nullptr || index < 0 || static_cast<std::size_t>(index) >= c->inRoomUserData.size())
        return;
    SendToServer(
        NetMsg_Main::adminRemoveUserFromThisParty,
        c->inRoomUserData[static_cast<std::size_t>(index)].userID + "," + c->roomId + "," + c->id);
}

// Opens the invite panel on a fresh first page. Rows, paging permission and offset are reset
// together: a leftover offset would make the next scroll skip friends.
void FriendMatchManager::FriendListAvailable() {
    if (!IsOwner()) {
        w_.initFriendGame->setVisible(false);
        Toast("فقط مدیر اتاق می تواند دعوت کند");
        return;
    }
    w_.initFriendGame->setVisible(true);
    w_.userFriendName->setText("", false);
    ResetItem();
    paging._allowGetMoreData = true;
    allFriendPagination = 0;
    SendToServer(NetMsg_Main::friendListAvailable, OwnId() + ",0");
}

void FriendMatchManager::FriendSearch() {
    // Switched off so that scrolling through search results does not append pages of the full
    // list.
    paging._allowGetMoreData = false;
    const std::string name = w_.userFriendName->text();
    // Length is counted in UTF-16 units, not bytes: 35 Persian letters take 70 bytes in UTF-8 and
    // still pass, while 36 are refused.
    if (Utf16Length(name) > kLongestSearch || HoldsForbiddenCharacter(name)) {
        w_.userFriendName->setText("", false);
        Toast(kInvalidName);
        return;
    }
    if (name.empty()) {
        Toast("نام را وارد کنید");
        return;
    }
    SendToServer(NetMsg_Main::friendListAvailableSearchName, OwnId() + "," + name);
}

// FriendListAvailable repeats these resets for the owner, but it returns before them for anyone
// else, so they are also made here.
void FriendMatchManager::FriendSearchReset() {
    paging._allowGetMoreData = true;
    ResetItem();
    allFriendPagination = 0;
    w_.userFriendName->setText("", false);
    FriendListAvailable();
}

void FriendMatchManager::ResetItem() {
    w_._UserAvailableFriendController->clear();
    paging.hasLastCreatedObject = false;
}

void FriendMatchManager::HandleDataFriend(const std::string& data) {
    const auto rows = ParseFriendRows(data);
    // An empty reply ends the paging. Rows are appended below those shown, so a caller wanting a
    // fresh list clears it first with ResetItem.
    if (rows.empty())
        paging._allowGetMoreData = false;
    for (const auto& record : rows) {
        w_._UserAvailableFriendController->addRow<userItemAddParty>().InitFriend(record);
        paging.hasLastCreatedObject = true;
    }
}

void FriendMatchManager::update() {
    // The slot is tested first, since the widget pointers are not set in a manager that never held
    // it. A closed panel asks for no pages.
    if (!slot_.held() || !w_.initFriendGame->visible())
        return;
    if (paging.WantsMore(*w_._UserAvailableFriendController, *w_.needMore, *w_.loadingData)) {
        w_.loadingData->ActiveLoadingData();
        GetMoreData();
    }
}

void FriendMatchManager::GetMoreData() {
    // Grown before sending, because FriendListAvailable has already asked for offset 0.
    allFriendPagination += pagination;
    SendToServer(NetMsg_Main::friendListAvailable,
                 OwnId() + "," + std::to_string(allFriendPagination));
}

// The only place that unlocks the start: it uncovers the button, changes its caption and sets the
// flag StartPlay tests, so the look and the permission change together.
void FriendMatchManager::FriendlyGamePartyCanStart() {
    w_.imageDeActiveStartGame->setVisible(false);
    w_.titleBtnStartGame->setText("شروع بازی");
    canStartPlay = true;
}

void FriendMatchManager::StartPlay() {
    // The button can be pressed before the room is full; the flag, not the button's look, decides
    // whether a request goes out.
    if (!canStartPlay) {
        Toast("اتاق هنوز کامل نشده است.");
        return;
    }
    const Connection* c = Connection::Instance();
    const std::string room = c != nullptr ? c->roomId : std::string();
    SendToServer(NetMsg_Main::startPlayFriendlyGame, OwnId() + "," + room);
}

}  // namespace lobby
