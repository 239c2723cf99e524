// `HandleUIFunction`: the lobby services' request handlers.
//
// The dispatcher hands each lobby code to one member here; the member checks the
// request, works through the storage component and answers through the host.
// The definitions are spread over one file per area: handle_ui_sms.cpp (login
// codes), handle_ui_coins.cpp (balance), handle_ui_shop.cpp (catalogue and purchases), ...
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/message_codes.h"
#include "protocol/server_data.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"

struct OfferStruct;

namespace sms {
class SmsSender;
}

namespace server {

struct ConnectionSession;

class HandleUIFunction : public engine::Component {
  public:
    explicit HandleUIFunction(ServerLinks& serverLinks);
    ~HandleUIFunction() override;

    // --- SMS login (handle_ui_sms.cpp).

    /// Code 3, data: the phone as typed. Issues or re-sends the phone's waiting code
    /// (`Mongo::HandleSmsCode`). An empty phone gets no answer; a phone that is not 11
    /// digits, a sixth request of this connection within an hour, and a second call of
    /// the service for one phone within 60 seconds are answered "-1" without a call.
    void SendSms(const std::string& data, const NetworkConnection& connection);
    /// Starts the call that delivers `code` to `phone`; its answer (code 3) follows
    /// when the service has answered.
    void SendSmsWithApi(const std::string& phone, const std::string& code,
                        const NetworkConnection& connection);
    /// The sender of the login codes from now on; without one, the first code request
    /// makes the HTTP sender of the service.
    void UseSmsSender(std::shared_ptr<sms::SmsSender> sender) { smsSender_ = std::move(sender); }
    /// Code 3 with `result` ("1" the service took the message, "-1" it did not).
    void SmsSended(const NetworkConnection& connection, const std::string& result);
    /// Code 4, data "phone,code": checks the code (`Mongo::VerifySmsCode`). Data
    /// without a "," gets no answer.
    void VerifySmsCode(const std::string& data, const NetworkConnection& connection);
    /// Code 4 with `status` ("1" right, "-1" wrong or expired).
    void VerifySmsCodeToClient(int status, const NetworkConnection& connection);
    /// Code requests a connection may make per hour.
    static constexpr std::size_t kSmsRequestsPerHour = 5;

    // --- Coin balance (handle_ui_coins.cpp).

    /// Code 22, data: the user id. Replies code 22 with that user's balance
    /// (`DataSenderToClient::SendNewCoinForClient`); no money record, no reply.
    void SendNewCoinForClient(const NetworkConnection& connection, const std::string& userId);

    // --- Shop (handle_ui_shop.cpp). Kinds and prices come from `Mongo::shopCache`;
    // balances and owned items from the database.

    /// Code 21, data "userId,itemId,itemType": `CheckCanBuyItem` with the three fields.
    /// Data with fewer fields gets no reply.
    void WantActiveItem(const std::string& msgData, const NetworkConnection& connection);
    /// The purchase of the first cached item with this id and kind (listed or not), in
    /// one transaction: code 21 "-1" when the balance is below the price (equal is
    /// enough), "0" when the item is owned already, else "1" followed by code 22 with
    /// the new balance. No reply for an item the cache does not hold, a field that is
    /// not a number, or a user without money or profile-values record.
    void CheckCanBuyItem(const std::string& userID, const NetworkConnection& connection,
                         const std::string& itemID, const std::string& itemType);
    /// Code 21 with `msg` as data.
    void WantActiveItemMessageBack(const NetworkConnection& connection, const std::string& msg);
    /// Code 52 (the user id in the data is not read): `handler` 1 the coin packs, then
    /// 0.1 s later `handler` 2 the VIP packs; rows "id,value,priceBuy,bigBuy|" from the
    /// last configured pack to the first. Each step reads the caches as they are then.
    engine::Routine updateRepositoryShop(std::string msgData, NetworkConnection connection);
    /// Code 41 (the user id in the data is not read): the listed card backs
    /// (`handler` 5), environments (4) and stickers (7), 0.1 s apart; rows
    /// "id,priceBuy,promote|", per listed id in list order every cached item of the
    /// kind with that id from the last to the first.
    engine::Routine ShopNeedAvilableItemListId(std::string msgData, NetworkConnection connection);
    /// Code 23: the first cached offer as "id,type,name,avatarName,coinCount,vipDate,
    /// dateExpiret,priceBuy,priceBig,offPercent,status" when its status is 1, else
    /// (also without offers) "-1". The expiry is not compared with the time.
    void RequestNewOfferShop(const NetworkConnection& connection);
    /// The cached offer at position `index`, or nullptr.
    const OfferStruct* GetOfferByID(std::size_t index) const;

    // --- Referral, gift codes and the daily prize (handle_ui_prizes.cpp).

    /// Code 61, data "userId,code": the gift code's reply ("-1", "-2", "0", "1", "2").
    /// Data without the code gets no reply; after kGiftCodeMissesPerConnection codes
    /// that named no code, the connection's further code-61 requests get none either.
    void GiftCode(const std::string& msgData, const NetworkConnection& connection);
    static constexpr int kGiftCodeMissesPerConnection = 5;
    /// Code 64, data: the user id. The ladder text (`Mongo::getPrizeStatus`).
    void getPrizeStatus(const std::string& userId, const NetworkConnection& connection);
    /// Code 90, data: the user id. "day,activeTime,dailyType".
    void GetMyDailyPrize(const std::string& userId, const NetworkConnection& connection);
    /// Code 91, data: the user id. Claims the day's prize when it is due; a coin or VIP
    /// prize is followed 0.1 s later by code 8 `handler` 2. No code-91 reply.
    void ActiveMyDailyPrize(const std::string& userId, const NetworkConnection& connection);

    // --- Score tables (handle_ui_scores.cpp).

    /// Code 24: the first page of tables 1, 2, 3 and 4 as code 24 `handler` 1 to 4,
    /// one frame apart, each built just before it is sent.
    engine::Routine RequestTopScore(NetworkConnection connection);
    /// Code 25, data "type,offset": one page of the table as code 25 `handler` type.
    /// A type other than "1" to "4" or an offset that is not a number gets no reply.
    void RequestTopScoreMore(const std::string& msgData, const NetworkConnection& connection);
    /// Code 26, data: the user id. The player's place in tables 1 to 4 as code 26
    /// `handler` 1 to 4, one frame apart ("-1" without a record to rank).
    engine::Routine RequestMyPositionInAllScore(std::string userId, NetworkConnection connection);

    // --- Profile and cosmetics (handle_ui_profile.cpp). A missing record ends a
    // request without reply.

    /// Code 27: the slides as "imageUrl,openType,openUrl" rows joined by "|".
    void RequestDataForSlider(const NetworkConnection& connection);
    /// Code 29, data: the user id. Six replies 29, `handler` 1 to 6, one frame apart:
    /// card face and card back in use, then the owned avatars, card backs, card faces
    /// and environments.
    engine::Routine GetDataProfileUser(std::string userId, NetworkConnection connection);
    /// Code 30, data "userId,newName": reply 30 "newName,status" (`Mongo::ChangeName`;
    /// a refused name is echoed without its separators).
    void ChangeUserName(const std::string& msgData, const NetworkConnection& connection);
    /// Codes 31, 32, 33 and 42, data "userId,itemId": the item in use. No reply.
    void ChangeAvatar(const std::string& msgData);
    void ChangeBackCart(const std::string& msgData);
    void ChangeModelCart(const std::string& msgData);
    void ChangeEnvironment(const std::string& msgData);
    /// Code 36, data: the user id. Reply 36: the owned environments.
    void GetUserEnBought(const std::string& userId, const NetworkConnection& connection);
    /// Code 53, data: the user id. Reply 53 "coin,cup,xp".
    void updateMiniUserBox(const std::string& userId, const NetworkConnection& connection);

    // --- Reports, push tokens and news (handle_ui_reports.cpp). Each connection may
    // send at most the number below of each kind; the rest are dropped unread.

    /// Code 60, data "userId,condition,stackTrace". No reply.
    void ReportBug(const std::string& msgData, const NetworkConnection& connection);
    static constexpr int kErrorReportsPerConnection = 20;
    /// Code 45, data: the reported user's id. No reply.
    void userInappropriateName(const std::string& reportedUserId,
                               const NetworkConnection& connection);
    static constexpr int kNameReportsPerConnection = 10;
    /// Code 66, data "userId|token", for the connection's own account only. No reply.
    void fireBaseToken(const std::string& msgData, const NetworkConnection& connection);
    static constexpr int kPushTokensPerConnection = 3;
    /// Code 65: reply 65 with the news item shown, or nothing.
    void checkNews(const NetworkConnection& connection);

    ServerLinks& links;

  private:
    /// One reply to `connection`.
    void answer(protocol::NetMsg_Main code, std::string data, const NetworkConnection& connection,
                int handler = 0);
    /// Takes one of `limit` uses of a per-connection allowance; false once it is spent
    /// or when the connection is gone.
    bool takeAllowance(int ConnectionSession::*counter, int limit,
                       const NetworkConnection& connection);
    /// The call of the SMS service, polled once a frame until it has finished. The only
    /// log line is "Status Code: " with the service's answer (0 when none came): never
    /// the phone, the code or the key.
    engine::Routine SendSmsWithPanel(std::string phone, std::string code,
                                     NetworkConnection connection);
    // Made at the first code request unless one was given. Shared with the routines
    // that poll it, so it outlives every call under way.
    std::shared_ptr<sms::SmsSender> smsSender_;
};

}  // namespace server
