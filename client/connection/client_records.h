// The records of the client state: catalogue entries set by the build, the
// waiting-room slots, the match's chat events and the referral prize steps.
// Pictures are named by their resource names; the ui layer loads them.
#pragma once

#include <cstdint>
#include <string>

namespace client {

/// A room type of the room choice and its rewards by place.
struct TypeStruct {
    int id = 0;
    std::string nameType;
    int entryCoin = 0;
    int isVip = 0;  // 1 = a VIP room
    int _1thCup = 0, _2thCup = 0, _3thCup = 0;
    int _1thCoin = 0, _2thCoin = 0, _3thCoin = 0;
};

/// A table environment; `isBuy` is set once the account owns it.
struct En {
    int id = 0;
    std::string name;
    std::string sprite;
    bool isBuy = false;
};

/// A card back (index = card back id).
struct BackCart {
    int id = 0;
    std::string name;
    std::string sprite;
};

/// A card face model (index = card face model id).
struct FrontCart {
    int id = 0;
    std::string name;
    std::string sprite;
};

/// A sticker; `isBuy` is set once the account owns it.
struct Sticker {
    int id = 0;
    bool isBuy = false;
};

/// One step of the referral prize ladder.
struct PrizeOffline {
    int type = 0;  // the prize kind
    int value = 0;
};

/// One waiting-room slot.
struct InRoomUserData {
    std::string username;
    int activeBanner = 0;  // avatar id
    int xp = 0;
    int cup = 0;
    int fill = 0;  // 1 = the slot holds a player
    std::string userID;
};

/// One chat line or sticker of the match.
struct ConnectionLog {
    std::string userID;
    int indexID = 0;  // sticker number, or index into the canned lines
    int typeID = 0;   // 0 sticker, 1 chat line, 2 VIP chat line
};

/// A local notification the client asks the platform to schedule.
struct LocalNotification {
    std::string title;
    std::string text;
    std::int64_t delaySeconds = 0;  // from the moment it is scheduled
    std::string smallIcon;
    std::string largeIcon;
    std::string customData;
};

}  // namespace client
