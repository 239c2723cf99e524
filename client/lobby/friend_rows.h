// The friend rows that the friends scene and the party room's invitation panel
// read: "id,userName,activeBanner,internalId" joined by "|", internalId -1 for a
// player who is offline.
#pragma once

#include <string>
#include <vector>

#include "ui/geometry.h"

namespace lobby {

/// `UserList` / `UserListAvailable`: one friend as read.
struct UserList {
    int id = 0;
    std::string userName;
    int activeAvatar = 0;
    int internalID = -1;  // -1 offline, any other value online
    bool online() const { return internalID != -1; }
};

/// Pieces of three fields or fewer, and rows whose numbers do not read, are skipped.
std::vector<UserList> ParseFriendRows(const std::string& data);

/// The online dot: green when online; grey when offline, with the list's own alpha.
inline constexpr ui::Color kOnlineDot{120, 250, 33, 100};
inline ui::Color OfflineDot(unsigned char alpha) {
    return {80, 80, 80, alpha};
}

}  // namespace lobby
