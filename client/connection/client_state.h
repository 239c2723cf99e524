// The client state that lobby and match code share through the connection.
//
// Plain public fields, owned by the one connection object and alive for the whole
// process: scene changes and reconnects clear nothing. Values are texts where the
// protocol carries texts. The catalogues are build configuration set when the
// connection is made; the client only ever sets their `isBuy` marks.
#pragma once

#include <string>
#include <vector>

#include "client/connection/client_records.h"

namespace client {

class MatchController;

struct ClientState {
    // --- The account (code 8 parts, replies 22, 30, 53).
    std::string id;              // the user's 8-digit id; empty before the first login
    std::string userName;        // display name
    std::string selectedAvatar;  // active avatar id
    std::string cup;             // cups
    std::string xp;              // experience points
    std::string coin;            // coin balance
    int vip = 0;                 // 1 while VIP is active
    std::string vipDate;         // VIP expiry, Unix seconds or "0"
    std::string wheelDate;       // next free wheel spin, Unix seconds or "0"
    std::string selectedModelCart;
    std::string selectedBackCart;
    int enSelected = 0;            // active table environment id
    bool ReportBugStatus = false;  // error-level log lines go to the server (code 60)

    // --- Room and match.
    std::string roomId;                       // the room the user waits or plays in; "" when none
    std::string roomIdOwner;                  // owner id of the friend room
    std::string GameInit;                     // the last packed game state
    MatchController* _gameManager = nullptr;  // the bound match controller, while a match runs
    bool isReconnected = false;  // back in a running match: no decision board until a new action
    int typeSelected = -1;       // the chosen room type
    std::vector<InRoomUserData> inRoomUserData;  // waiting-room slots (count set by the build)
    std::vector<ConnectionLog> connectionLogs;   // chat and sticker events of the match
    int partyInvitedYouCount = 0;                // friend-room invitations

    // --- Flags of the version check and the home screen.
    bool checkUpdate = false;       // the first version reply arrived
    bool needForcedUpdate = false;  // the build is too old: never move on to "1-Home"
    bool canRate = false;
    bool canDailyGift = false;
    bool sNewsStatus = false;  // a news item waits for the home screen
    bool needReNewUserValues = false;
    std::string sNewsBtnLink;  // the news button's address

    // --- Catalogues (build configuration).
    std::vector<TypeStruct> types;
    std::vector<En> enList;
    std::vector<BackCart> backCarts;
    std::vector<FrontCart> FrontCarts;
    std::vector<Sticker> sticker;
    std::vector<std::string> avatarImg, rankImg;
    std::vector<std::string> bozorgzadeFaces, killerFaces, farmandeFaces, safirFaces,
        shahdokhtFaces;
    std::vector<std::string> cartChallange;
    std::vector<std::string> text, textVip, advise, notif;
    int priceChaneName = 0;
    std::vector<PrizeOffline> PrizeOfflinelists;
};

}  // namespace client
