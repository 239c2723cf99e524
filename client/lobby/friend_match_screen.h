// The widgets of the party room ("1-FriendMatch"), built under the user box: the
// five seats in a row (slot 0 on the right, the owner's slot 2 in the middle), the
// owner's remove buttons under slots 0, 1, 3 and 4, the tip, and the button row
// (delete or leave, start with its lock mark, invite). The invitation panel and the
// delete box each open over a cover that hides the room.
#pragma once

#include <array>

#include "client/lobby/lobby_scene_frame.h"
#include "client/lobby/paged_list.h"
#include "client/lobby/party_views.h"
#include "ui/input_field.h"
#include "ui/scroll_list.h"

namespace lobby {

struct FriendMatchWidgets {
    SceneFrame frame;
    std::array<PartySeatView*, 5> userInRoomWaitGameStart{};
    /// By slot; slot 2 (the owner's) has none.
    std::array<ui::Button*, 5> btnRemove{};
    ui::Text* advisetxt = nullptr;
    ui::Button* deleteRoom = nullptr;
    ui::Button* exitMe = nullptr;
    ui::Button* startGame = nullptr;
    ui::Text* titleBtnStartGame = nullptr;
    ui::Text* imageDeActiveStartGame = nullptr;
    ui::Button* invite = nullptr;

    ui::Widget* openRequestRemoveRoomBox = nullptr;
    ui::Button* confirmRemoveRoom = nullptr;
    ui::Button* cancelRemoveRoom = nullptr;

    ui::Widget* initFriendGame = nullptr;
    ui::InputField* userFriendName = nullptr;
    ui::Button* search = nullptr;
    ui::Button* searchReset = nullptr;
    ui::Button* closePanel = nullptr;
    ui::ScrollList* _UserAvailableFriendController = nullptr;
    ui::Widget* needMore = nullptr;
    LoadingData* loadingData = nullptr;
};

/// The most characters the name search keeps: one past the longest name searched,
/// so an over-long name reaches its message.
inline constexpr std::size_t kSearchFieldLimit = 36;

FriendMatchWidgets BuildFriendMatchScreen(ui::Widget& root);

}  // namespace lobby
