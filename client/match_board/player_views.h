// The target selector of pop-up 7 and the plain player list of pop-up 11.
//
// The selector shows every other player as a tile (seat number, avatar, name); an out
// player's tile is covered and ignores touches. Touching a living player's tile asks the
// match controller to send the pending target action (killer, farmande demand or
// strako) for that player; the controller sends nothing while no target is pending.
#pragma once

#include <string>
#include <vector>

#include "client/connection/client_state.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace match_board {

class UserPrefab : public ui::Button {
  public:
    UserPrefab();
    void onclick();
    bool isDied = false;
    std::string userID;
    ui::Image* avatar;
    ui::Image* isDisable;
    ui::Text* userNumber;
    ui::Text* userName;
};

class UserSelectorController : public ui::Widget {
  public:
    UserSelectorController(std::string name, const client::ClientState& state);
    /// Rebuilds the tiles from a packed state.
    void InitUsers(const std::string& gameState);
    void addNewUser(const std::vector<std::string>& userDetails, const std::string& number);

  private:
    const client::ClientState& state_;
};

class UserController : public ui::Button {
  public:
    UserController();
    void onclick();
    ui::Text* userName;
    ui::Text* userID;
    bool isdied = false;
    std::string ownId;
};

class UserControllerMain : public ui::Widget {
  public:
    UserControllerMain(std::string name, const client::ClientState& state);
    /// Rebuilds the entries (the own one included) from a packed state.
    void InitUsers(const std::string& gameState);
    void addNewUser(const std::vector<std::string>& userDetails);

  private:
    const client::ClientState& state_;
};

}  // namespace match_board
