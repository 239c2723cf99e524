// `FriendMatchManager`: the manager of the party room ("1-FriendMatch").
//
// The owner (the room's owner id is the player's) sees the delete button, the remove
// buttons of slots 0, 1, 3 and 4, the invitation panel and a start button that wakes
// when the server says the room is full (88); a guest sees the leave button and
// waits for the owner. The seats are drawn from the connection's slots whenever a
// seat list arrives. Remove, invite and start go to the server unchecked: it decides
// and answers refusals with its texts.
//
// The invitation panel lists the owner's friends a page at a time (79 with an offset
// that grows by `pagination`), until a page comes back without rows; the search asks
// for one name (92) of 1 to 35 UTF-16 units without a separator.
#pragma once

#include <functional>
#include <string>

#include "client/connection/scene_managers.h"
#include "client/lobby/friend_match_screen.h"
#include "client/lobby/paged_list.h"
#include "client/lobby/scene_slot.h"
#include "engine/component.h"
#include "protocol/message_codes.h"
#include "ui/ui_canvas.h"

namespace lobby {

struct FriendMatchSettings {
    /// Keeps the display from dimming while the room is open; nothing when empty.
    std::function<void()> keepScreenOn;
};

class FriendMatchManager final : public engine::Component, public client::FriendMatchSceneManager {
  public:
    explicit FriendMatchManager(ui::UiCanvas& canvas, FriendMatchSettings settings = {})
        : canvas_(canvas), settings_(std::move(settings)) {}

    static FriendMatchManager* Instance();

    /// Registers and builds; the back key held now opens the delete box.
    void awake() override;
    /// The tip, the screen kept on, the messages cleared, the owner's or guest's view,
    /// and the seats as the connection holds them.
    void start() override;
    /// The invitation panel's list asks for its next page when it may.
    void update() override;
    void onDestroy() override;

    // client::FriendMatchSceneManager
    void FillUiUserInRoomList() override;
    void HandleDataFriend(const std::string& data) override;
    void ResetItem() override;
    void FriendlyGamePartyCanStart() override;

    void Advise();
    void ResetUserInRoomParty();
    void OpenRequestRemoveRoom();
    void OpenRequestRemoveRoomConfirm();
    void AdminWantRemoveUserFromParty(int index);
    void ExitMeFromThisParty();
    void FriendListAvailable();
    void FriendSearch();
    void FriendSearchReset();
    void GetMoreData();
    void StartPlay();

    bool IsOwner() const;

    bool canStartPlay = false;
    int allFriendPagination = 0;
    /// The server sends twelve friends a page.
    int pagination = 12;
    PagedListState paging;

    const FriendMatchWidgets& widgets() const { return w_; }

  private:
    void leaveTo(protocol::NetMsg_Main code, std::string data);

    ui::UiCanvas& canvas_;
    FriendMatchSettings settings_;
    FriendMatchWidgets w_;
    SceneSlot<client::FriendMatchSceneManager> slot_;
};

}  // namespace lobby
