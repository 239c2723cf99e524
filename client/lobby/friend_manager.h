// `FriendManager`: the manager of the friends scene ("1-Friend").
//
// On start it asks for the friends (70, kind 2, offset 0) and then the requests that
// wait on the player (kind 1). Reply 70 draws its kind's rows below those already
// shown; the requests' reply also sets the count badge (hidden for none). Scrolling
// the friends list to its marker asks for the next page, the counter growing by 8
// before each request, until a page comes back without rows. Accept, decline and
// remove hide the row at once and send 71 or 72; the server's text tells the outcome.
//
// The add form addresses a player by id (mode 0) or by phone (mode 1); typing in one
// field empties the other. A target equal to the player's own id, or to the phone
// kept on the device, is refused; so is one holding a separator.
#pragma once

#include <string>
#include <vector>

#include "client/connection/scene_managers.h"
#include "client/lobby/friend_screen.h"
#include "client/lobby/paged_list.h"
#include "client/lobby/scene_slot.h"
#include "engine/component.h"
#include "ui/ui_canvas.h"

namespace lobby {

class FriendManager final : public engine::Component, public client::FriendSceneManager {
  public:
    explicit FriendManager(ui::UiCanvas& canvas) : canvas_(canvas) {}

    static FriendManager* Instance();

    void awake() override;
    /// Clears the messages, sends 70 for friends then requests, empties both lists.
    void start() override;
    /// The friends list asks for its next page when it may.
    void update() override;
    void onDestroy() override;

    void HandleDataFriend(const std::string& data, int handler) override;
    /// Kind 1 or 2: grows that kind's counter by `pagination` and sends 70.
    void GetMoreData(int type);
    void ResetItem();

    void senAddFirend();
    void openAddForm();
    void closeAddForm();
    void resetInputField();
    void GoMain();

    /// Offsets of kind 1 (requests) and kind 2 (friends).
    int allFriendPagination = 0;
    int waitingFriendPagination = 0;
    int pagination = 8;
    PagedListState friendsPaging;
    PagedListState requestsPaging;
    int friendsType = 0;   // `_type` of the friends list once drawn
    int requestsType = 0;  // `_type` of the requests list once drawn

    const FriendWidgets& widgets() const { return w_; }

  private:
    void addRows(ui::ScrollList& list, const std::vector<UserList>& rows, int kind);

    ui::UiCanvas& canvas_;
    FriendWidgets w_;
    SceneSlot<client::FriendSceneManager> slot_;
};

}  // namespace lobby
