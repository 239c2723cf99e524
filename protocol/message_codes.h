// The message codes shared by server, player client and console.
//
// Every envelope's `oprator` is one of these codes. A code names a request
// (client or console to server), a reply or push (server to client), or both
// when a reply reuses its request's code. Some codes are listed only so that the
// whole table has a name for every number the peers know: the server ignores
// 0, 18, 40, 43, 67, 77, 78, 309, 312 (from a client), 504, 507, 804 and
// 900-910. A number missing from the list (34, 35, 50, 51, 62, 63, 406, 719,
// 3001 and every number between the families) is no code.
//
// Names and numbers live in the one list below; the enum, `CodeName` and
// `kAllNetMsgMain` are generated from it, so they cannot drift apart.
#pragma once

#include <cstdint>

namespace protocol {

// clang-format off
/// The code table as an X-macro: X(name, number) once per code, in ascending
/// number order. Use it to generate further tables (switches, name maps).
#define CG_NETMSG_MAIN_CODES(X) \
    /* Nothing: the code of a new envelope. */ \
    X(none, 0) \
    /* Account, lobby and room codes. */ \
    X(keepConnectionAlive, 1) \
    X(checkUpdate, 2) \
    X(sendsms, 3) \
    X(VerifySmsCode, 4) \
    X(clientWantEvaluationLoginData, 5) \
    X(clientWantLoginOrRegisterWithName, 6) \
    X(clientWantLoginOrRegisterWithPhoneNumber, 7) \
    X(sendUserDetailsAcc, 8) \
    X(clientStartMatchMaking, 9) \
    X(sendtRoomID, 10) \
    X(gameInitFromServer, 11) \
    X(clientReadyToPlay, 12) \
    X(forceStartGame, 13) \
    X(winGame, 14) \
    X(loseGame, 15) \
    X(RemoveMeFromRoom, 16) \
    X(ReconnectToGame, 17) \
    X(Types, 18) \
    X(IHaveGift, 19) \
    X(NeedTime, 20) \
    X(WantActiveItem, 21) \
    X(ClientUpdateLocalCoin, 22) \
    X(RequestNewOfferShop, 23) \
    X(RequestTopScore, 24) \
    X(RequestTopScoreMore, 25) \
    X(RequestMyPositionInAllScore, 26) \
    X(RequestDataForSlider, 27) \
    X(UsersListWhenRoomInFilling, 28) \
    X(GetDataProfileUser, 29) \
    X(ChangeUserName, 30) \
    X(ChangeAvatar, 31) \
    X(ChangeBackCart, 32) \
    X(ChangeModelCart, 33) \
    X(GetUserEnBought, 36) \
    X(LeaveMeFromRoom, 37) \
    X(ConnectionLog, 38) \
    X(WinnerGame, 39) \
    X(HoldCpuUser, 40) \
    X(ShopNeedAvilableItemListId, 41) \
    X(ChangeEnvironment, 42) \
    X(ClientWantDataWithPhoneNumber, 43) \
    X(ChangeExpiretVip, 44) \
    X(userInappropriateName, 45) \
    X(GameNotStart, 46) \
    X(sayhelloToServer, 47) \
    X(syncData, 48) \
    X(UpdateWheelDate, 49) \
    X(updateRepositoryShop, 52) \
    X(updateMiniUserBox, 53) \
    X(onlyRoomID, 54) \
    X(linkTutorial, 55) \
    X(canWheelp, 56) \
    X(updateStickerList, 57) \
    X(canrate, 58) \
    X(testConnection, 59) \
    X(ReportBug, 60) \
    X(GiftCode, 61) \
    X(getPrizeStatus, 64) \
    X(checkNews, 65) \
    X(fireBaseToken, 66) \
    X(canNotifBack, 67) \
    X(haveMessage, 68) \
    X(addRelationRequest, 69) \
    X(relationRequestList, 70) \
    X(acceptRelationRequest, 71) \
    X(ignoreRelationRequest, 72) \
    X(needRelationlistRefresh, 73) \
    X(createFriendRoom, 74) \
    X(friendRoomExpire, 75) \
    X(friendRoomEnded, 76) \
    X(friendRoomWantRemoveYou, 77) \
    X(friendRoomStartGame, 78) \
    X(friendListAvailable, 79) \
    X(friendRequestAddToParty, 80) \
    X(acceptPartyRoom, 81) \
    X(ignorePartyRoom, 82) \
    X(youInvitedForGame, 83) \
    X(getInviteParty, 84) \
    X(acceptPartyRoomFieldForMoney, 85) \
    X(exitMeFromThisParty, 86) \
    X(adminRemoveUserFromThisParty, 87) \
    X(friendlyGamePartyCanStart, 88) \
    X(startPlayFriendlyGame, 89) \
    X(getMyDailyPrize, 90) \
    X(activeMyDailyPrize, 91) \
    X(friendListAvailableSearchName, 92) \
    X(exitFromParty, 93) \
    X(canDailyGift, 94) \
    /* The start of a new turn. */ \
    X(newGameState, 100) \
    /* Coin actions and the blocks of a request for two coins. */ \
    X(coin1, 300) \
    X(coin2, 301) \
    X(c2, 302) \
    X(c3, 303) \
    X(c4, 304) \
    X(c5, 305) \
    X(c6, 306) \
    X(c7, 307) \
    X(c7_5, 308) \
    X(c8, 309) \
    X(c8_1, 310) \
    X(c8_2, 311) \
    X(c9, 312) \
    /* bozorgzade claims. */ \
    X(b1, 400) \
    X(b2, 401) \
    X(b3, 402) \
    X(b4, 403) \
    X(b6, 404) \
    X(b7, 405) \
    X(b8_1, 407) \
    X(b8_2, 408) \
    /* killer claims and shahdokht blocks. */ \
    X(a1, 500) \
    X(a2, 501) \
    X(a2_accept, 502) \
    X(a3, 503) \
    X(a4, 504) \
    X(a5, 505) \
    X(a5_e, 506) \
    X(a6, 507) \
    X(a6_1, 508) \
    X(a6_2, 509) \
    X(a6_2_A, 510) \
    X(a6_2_C, 511) \
    X(a6_2_e, 512) \
    X(a7, 513) \
    X(a8, 514) \
    X(a9, 515) \
    X(a10, 516) \
    X(a11, 517) \
    X(a11_e, 518) \
    X(a12, 519) \
    X(a2_ok, 520) \
    /* safir exchanges. */ \
    X(s1, 600) \
    X(s2, 601) \
    X(s3, 602) \
    X(s3End, 603) \
    X(s4, 604) \
    X(s6, 605) \
    X(s6r, 606) \
    X(s6c, 607) \
    X(s6_9, 608) \
    X(s7, 609) \
    X(s7_5, 610) \
    /* farmande demands. */ \
    X(f1, 700) \
    X(f2, 701) \
    X(f2f, 702) \
    X(f3A, 703) \
    X(f3, 704) \
    X(f4, 705) \
    X(f5, 706) \
    X(f6, 707) \
    X(f7, 708) \
    X(f7_5, 709) \
    X(f8, 710) \
    X(f8_5, 711) \
    X(f9, 712) \
    X(f10, 713) \
    X(f11, 714) \
    X(f12, 715) \
    X(f12_5, 716) \
    X(f13, 717) \
    X(f13_5, 718) \
    X(f_acceptUserTurnerCrossGame, 720) \
    X(f13safir, 721) \
    X(f12safir, 722) \
    /* strako. */ \
    X(strako, 800) \
    X(strako2, 801) \
    X(strako_End, 802) \
    X(forceStrako, 803) \
    X(strako_EndForced, 804) \
    /* A dormant family that nobody sends or handles. */ \
    X(an1, 900) \
    X(an2, 901) \
    X(an3, 902) \
    X(an4, 903) \
    X(an5, 904) \
    X(an6, 905) \
    X(an7, 906) \
    X(an8, 907) \
    X(an9, 908) \
    X(an10, 909) \
    X(an11, 910) \
    /* The administrators' console. */ \
    X(getUserBlancedList, 3002) \
    X(getCountAlertNameWaiting, 3003) \
    X(getUserAlertNameList, 3004) \
    X(UserForceChangeName, 3005) \
    X(AddForbiddenName, 3006) \
    X(AddMoreFinForClient, 3007) \
    X(FullDataWithNumber, 3008) \
    X(getShopItem, 3009) \
    X(M_shopListOfCarts, 3010) \
    X(editeShopItem, 3011) \
    X(M_shopListOfEns, 3012) \
    X(M_shopListOfStickers, 3013) \
    X(getShopItemPayment, 3014) \
    X(editeShopItemPayment, 3015) \
    X(editeShopItemPaymentOffer, 3016) \
    X(activeGamesOnline, 3017) \
    X(getCountOnlineGame, 3018) \
    X(StartResetCupWeek, 3019) \
    X(StartResetCupMonth, 3020) \
    X(ReadyCloseRoomAndResetServer, 3021) \
    X(IgnoreNameAlert, 3022)
// clang-format on

/// Every message code by name. The underlying value is the number on the wire.
enum class NetMsg_Main : std::int32_t {
#define CG_NETMSG_MAIN_ENUMERATOR(name, number) name = number,
    CG_NETMSG_MAIN_CODES(CG_NETMSG_MAIN_ENUMERATOR)
#undef CG_NETMSG_MAIN_ENUMERATOR
};

/// The number of a code, as it travels in `Net_Message::oprator`.
constexpr std::int32_t code(NetMsg_Main message) {
    return static_cast<std::int32_t>(message);
}

/// Every code of the table, in ascending number order.
inline constexpr NetMsg_Main kAllNetMsgMain[] = {
#define CG_NETMSG_MAIN_ELEMENT(name, number) NetMsg_Main::name,
    CG_NETMSG_MAIN_CODES(CG_NETMSG_MAIN_ELEMENT)
#undef CG_NETMSG_MAIN_ELEMENT
};

/// The name of a code number (e.g. "c8_1" for 310), or nullptr when the number
/// is no code of the table. The text is static and never freed.
const char* CodeName(std::int32_t number);

}  // namespace protocol
