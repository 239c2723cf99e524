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
#include "protocol/server_data.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"

struct OfferStruct;

namespace platform {
class HttpClient;
}

namespace sms {
class SmsSender;
}

namespace server {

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

    ServerLinks& links;

  private:
    /// The call of the SMS service, polled once a frame until it has finished.
    engine::Routine SendSmsWithPanel(std::string phone, std::string code,
                                     NetworkConnection connection);
    // Made at the first code request. Shared only so that this header needs no
    // complete type; nothing else holds it.
    std::shared_ptr<sms::SmsSender> smsSender_;
};

}  // namespace server
