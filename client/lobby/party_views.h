// The views of the party room: a seat, a friend row of the invitation panel, and the
// invitation row that the home scene lists for a player who was invited.
#pragma once

#include <string>

#include "client/connection/client_records.h"
#include "client/lobby/friend_rows.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace lobby {

/// One seat of `userInRoomWaitGameStart`: an empty look and a filled look, one shown.
class PartySeatView final : public ui::Image {
  public:
    explicit PartySeatView(std::string name);
    /// Draws the slot: fill 1 shows the player (and marks the slot drawn, 2), fill 0
    /// the empty look, fill 2 leaves the seat as it is.
    void Draw(client::InRoomUserData& slot);

    ui::Widget* emptyLook = nullptr;
    ui::Widget* filledLook = nullptr;
    ui::Image* avatar = nullptr;
    ui::Image* rankImg = nullptr;
    ui::Text* userName = nullptr;
    ui::Text* level = nullptr;
    ui::Text* rankName = nullptr;
    ui::Text* cup = nullptr;
};

/// `userItemAddParty`: a friend the owner may invite.
class userItemAddParty final : public ui::Image {
  public:
    userItemAddParty();
    void InitFriend(const UserList& record);
    /// The invite icon: shows the invited mark and sends 80 (every press sends).
    void Added();

    std::string userIDFriend;
    ui::Text* itemUserName = nullptr;
    ui::Image* itemUserAvatar = nullptr;
    ui::Image* imageOnlineStatus = nullptr;
    ui::Button* statusImageAdd = nullptr;
    ui::Text* statusImageConfirm = nullptr;
};

/// `itemPartyList`: an invitation to a friend's party room.
class itemPartyList final : public ui::Image {
  public:
    itemPartyList();
    /// Keeps the room and its owner and shows the owner's name and avatar.
    void Init(const std::string& roomId, const std::string& ownerId, const std::string& ownerName,
              int ownerAvatar);
    /// Accept: sends 81, takes the room as the player's and opens the party room at once.
    void LetsPLay();
    /// Decline: hides the row and sends 82.
    void Delete();

    std::string roomID;
    std::string userIDowner;
    ui::Image* itemBox = nullptr;
    ui::Text* itemUserName = nullptr;
    ui::Image* itemUserAvatar = nullptr;
    ui::Button* accept = nullptr;
    ui::Button* decline = nullptr;
};

}  // namespace lobby
