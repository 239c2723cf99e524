// What the connection calls on the scene objects that own its replies.
//
// Each scene's manager implements its interface and registers itself (see
// scene_registry.h) while it exists; the dispatcher calls it only while it is
// registered and drops the reply otherwise. The match controller is not registered
// but bound: `Connection::_gameManager` points at it while a match runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/connection/client_records.h"
#include "client/connection/type_of_delete.h"

namespace client {

/// The login scene's manager ("Scenes/0-InCome").
class LoginSceneManager {
  public:
    virtual ~LoginSceneManager() = default;
    /// The build is older than the server's minimum: keep `updateLink` for the update
    /// button and show the forced-update panel.
    virtual void ForcedUpdate(const std::string& updateLink) = 0;
    /// The build is recent enough: the login goes on (the start routine follows).
    virtual void VersionAccepted() = 0;
    /// The SMS was sent: open the code form.
    virtual void ReadyForInsertCode() = 0;
    /// The server could not send the SMS (reply 3 other than "1"): the phone form stays
    /// and may ask again.
    virtual void SmsNotSent() = 0;
    /// The answer to a code check ("1" = right).
    virtual void VerifyCodeFunctionFromServer(const std::string& data) = 0;
    /// The server refused the stored login (keys already cleared): back to the rules.
    virtual void LoginFailedEvaluationAgain() = 0;
    /// The echo of a connection test.
    virtual void HandleTestConnection(const std::string& data) = 0;
    /// Moves the loading bar (0 to 1).
    virtual void SetLoad(float value) = 0;
    /// The stored login is being tried: cover the scene with the loading panel.
    virtual void ShowLoadingPanel() = 0;
    /// No stored login: open the rules panel (the first-time path).
    virtual void ReadyRule() = 0;
};

/// The home scene's manager ("1-Home").
class HomeSceneManager {
  public:
    virtual ~HomeSceneManager() = default;
    virtual void HandlePrizeList(const std::string& data) = 0;
    virtual void RoomCreated() = 0;
    virtual void SetCountInvited(const std::string& data) = 0;
    virtual void HandleDataInviteParty(const std::string& data) = 0;
    virtual void ReadyMyDailyPrize(const std::string& data) = 0;
};

/// The room choice's manager ("1-Main").
class MainSceneManager {
  public:
    virtual ~MainSceneManager() = default;
    /// The server refused the seat (reply 10 "-1", "-2" or "-3"): back to the type
    /// list without a request.
    virtual void StopMatchMakingOnlyUI() = 0;
    /// The public room's seat list changed: redraw the seat slots.
    virtual void FillUiUserInRoomList() = 0;
    /// The slides: rows imageUrl,openType,openUrl joined by "|".
    virtual void RequestDataForSlider(const std::string& data) = 0;
};

/// The shop's controller ("1-Shop").
class ShopSceneManager {
  public:
    virtual ~ShopSceneManager() = default;
    /// The special offer, or "-1" for none.
    virtual void InitOffer(const std::string& data) = 0;
    /// Coin and VIP packs: rows id,value,priceBuy,priceBig each followed by "|".
    virtual void updateRepositoryShopCoins(const std::string& data) = 0;
    virtual void updateRepositoryShopVips(const std::string& data) = 0;
    /// Today's card backs, environments and stickers: rows id,priceBuy,promote.
    virtual void ShopNeedBacCartListId(const std::string& data) = 0;
    virtual void ShopNeedEnvironmentListId(const std::string& data) = 0;
    virtual void ShopNeedStickerListId(const std::string& data) = 0;
    /// The answer to a purchase: "-2", "-1", "0" or "1".
    virtual void HandleAfterBuy(const std::string& status) = 0;
    /// The answer to a gift code (its toast is already shown): the send button
    /// comes back and the field empties.
    virtual void HandleCodeGift() = 0;
};

/// The lucky wheel's manager ("1-Wheel").
class WheelSceneManager {
  public:
    virtual ~WheelSceneManager() = default;
    /// Account part 2 (coins, VIP, next free spin) arrived and is in the client state;
    /// `coinsBefore`, `vipBefore` and `vipDateBefore` are what the state held until then.
    virtual void MoneyDetailsArrived(const std::string& coinsBefore, int vipBefore,
                                     const std::string& vipDateBefore) = 0;
};

/// The user box (name, coins, cups, level) of the lobby screens.
class UserBoxView {
  public:
    virtual ~UserBoxView() = default;
    /// The coin balance changed: animate the new value.
    virtual void ChangeCoinAni() = 0;
    /// Redraws the box from the client state.
    virtual void init() = 0;
};

/// Scene names of the profile, the score tables, the friends and the party room.
inline constexpr const char* kProfileSceneName = "3-Profile";
inline constexpr const char* kScoreSceneName = "1-ScortList";
inline constexpr const char* kFriendSceneName = "1-Friend";
inline constexpr const char* kFriendMatchSceneName = "1-FriendMatch";

/// The profile scene's manager ("3-Profile").
class ProfileSceneManager {
  public:
    virtual ~ProfileSceneManager() = default;
    /// One of the six parts of reply 29 (handler 1 to 6).
    virtual void GetDataProfileUserFiller(const std::string& data, int handler) = 0;
};

/// The score scene's manager ("1-ScortList").
class ScoreSceneManager {
  public:
    virtual ~ScoreSceneManager() = default;
    /// A first page (reply 24); the handler is the table kind, 1 to 4.
    virtual void InitScoreFromServer(const std::string& data, int handler) = 0;
    /// A further page (reply 25) of the table kind `handler`.
    virtual void InitScoreMoreFromServer(const std::string& data, int handler) = 0;
};

/// The friends scene's manager ("1-Friend").
class FriendSceneManager {
  public:
    virtual ~FriendSceneManager() = default;
    /// Reply 70: handler 1 the requests waiting on the player, 2 the friends.
    virtual void HandleDataFriend(const std::string& data, int handler) = 0;
};

/// The party room's manager ("1-FriendMatch").
class FriendMatchSceneManager {
  public:
    virtual ~FriendMatchSceneManager() = default;
    /// Draws the seats from `Connection::inRoomUserData`.
    virtual void FillUiUserInRoomList() = 0;
    /// Friend rows of the invitation panel (replies 79 and 92).
    virtual void HandleDataFriend(const std::string& data) = 0;
    /// Empties the invitation panel's list.
    virtual void ResetItem() = 0;
    /// The room is full (88): the start button wakes.
    virtual void FriendlyGamePartyCanStart() = 0;
};

/// The bound match controller.
class MatchController {
  public:
    virtual ~MatchController() = default;
    /// Clears the pop-up countdown flags (every outgoing request but 20 and 38 does).
    virtual void resetActivation() = 0;
    /// Closes whatever pop-up is open (on every connect).
    virtual void CleanPopUp() = 0;
    /// True once the table has been drawn.
    virtual bool initScreenGameEnd() const = 0;
    /// A chat line or sticker arrived.
    virtual void HaveNewConnectionLogItem(const ConnectionLog& log) = 0;
    /// The card loss the local player owes.
    virtual TypeOfDelete& Operation() = 0;
    /// Three seconds after code 13: the match starts; `expiry` is the deadline of the
    /// first turn when code 13's data reads as a number.
    virtual void PlayGame(std::optional<std::int64_t> expiry) = 0;
    /// A game message: 100 and the game codes of match_codes.h after their text was
    /// stored in `GameInit`, or 14, 15 and 39 with their data.
    virtual void HandleGameMessage(std::int32_t code, const std::string& data) = 0;
};

}  // namespace client
