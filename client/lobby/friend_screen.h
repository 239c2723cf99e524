// The widgets of the friends scene ("1-Friend"), built under the user box: the scene
// frame with the add button, the friends list on the right and the requests list
// with its count badge on the left, the paging marker and the loading mark under the
// lists, and the add form over a cover that hides the scene while it is open.
#pragma once

#include "client/lobby/friend_rows.h"
#include "client/lobby/lobby_scene_frame.h"
#include "client/lobby/paged_list.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/scroll_list.h"

namespace lobby {

/// `itemListUserFriendPrefab`: one friend or one request.
class itemListUserFriendPrefab final : public ui::Widget {
  public:
    itemListUserFriendPrefab();
    /// Fills the row; kind 1 a request (accept and decline), 2 a friend (remove).
    void InitFriend(const UserList& record, int kind);

    std::string userIDFriend;
    ui::Image* itemBox = nullptr;
    ui::Text* itemUserStatus = nullptr;
    ui::Text* itemUserName = nullptr;
    ui::Image* itemUserAvatar = nullptr;
    ui::Image* statusImage = nullptr;
    ui::Widget* confirmBox = nullptr;
    ui::Button* confirm = nullptr;
    ui::Button* decline = nullptr;
    ui::Button* remove = nullptr;
};

struct FriendWidgets {
    SceneFrame frame;
    ui::Button* openAddForm = nullptr;
    ui::ScrollList* _UserFriendControllerConfirm = nullptr;  // friends
    ui::ScrollList* _UserFriendControllerWaiting = nullptr;  // requests
    ui::Image* counterRequest = nullptr;
    ui::Text* counterRequestText = nullptr;
    ui::Widget* needMore = nullptr;
    LoadingData* loadingData = nullptr;
    ui::Widget* AddForm = nullptr;
    ui::InputField* userIDAdd = nullptr;
    ui::InputField* phoneNumber = nullptr;
    ui::Button* sendAdd = nullptr;
    ui::Button* closeAddForm = nullptr;
};

/// The most characters the id and phone fields keep.
inline constexpr std::size_t kFriendTargetLimit = 16;

FriendWidgets BuildFriendScreen(ui::Widget& root);

}  // namespace lobby
