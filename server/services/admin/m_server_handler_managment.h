// `M_serverHandlerManagment`: the server's answers to the administrators' console.
//
// Every console code reaches its handler only through `Row`, the one check of
// the admin token: field 0 of the request (the whole data for code 48) must equal
// the stored `apiToken`, compared in constant time; an absent or short stored token
// refuses all; a connection that sends five wrong tokens in a row is not heard for
// a minute. A refused request gets no reply and changes nothing. Admin requests
// name no player account: the token, not a login, is their credential.
//
// The definitions are spread over one file per area: admin_guard.cpp (the token),
// admin_accounts.cpp (3002, 3007, 3008), admin_names.cpp (3004, 3005, 3006, 3022),
// admin_shop.cpp (3009, 3011, 3014, 3015, 3016, 48); their rows: admin_rows.cpp.
// The cup resets (3019, 3020) are the storage's (`Mongo::StartResetCupWeek`), routed
// here. The codes that read or close live rooms (3003, 3017, 3018, 3021) are answered
// in the core (server/core/admin/), behind the same `Row`.
#pragma once

#include "server/services/layer.h"

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/net_message.h"
#include "server/host/dispatch_row.h"
#include "server/host/network_connection.h"
#include "server/host/server_links.h"
#include "server/services/admin/admin_gate.h"

namespace server {

class M_serverHandlerManagment : public engine::Component {
  public:
    explicit M_serverHandlerManagment(ServerLinks& serverLinks) : links(serverLinks) {}

    // --- The guard (admin_guard.cpp).

    /// Where a request carries the token.
    enum class TokenAt { FirstField, WholeData };
    /// The dispatch row of a console code: `handler` behind the token check, with no
    /// sender field (a console request names no player account of its own). Every
    /// console row is built through here.
    DispatchRow Row(std::int32_t code, Handler handler, TokenAt where = TokenAt::FirstField);
    /// Whether `token` from `connection` opens the console now (counts a wrong one).
    bool admits(const std::string& token, const NetworkConnection& connection);

    // --- Accounts (admin_accounts.cpp).

    /// 3002 "token,phone,offset": after 0.1 s, one ledger page of the account with
    /// this phone (code 3002; "" for an unknown phone). No reply for an offset that
    /// is no whole number.
    engine::Routine ListUserBlanced(std::string msgData, NetworkConnection nc);
    /// 3007 "token,phone,coins,vipDays": credits the coins, then the VIP days, each
    /// with its ledger line in one transaction; "" or "0" credits nothing of that
    /// kind. A request whose amounts are not whole numbers of 0 or more, or that
    /// does not carry exactly these fields, credits nothing. No reply.
    void addMoreFinForClient(const std::string& msgData, const NetworkConnection& nc);
    /// 3008 "token,phone": the three account texts of that account (code 8, handlers
    /// 1, 2, 3) 0.5, 1.0 and 1.5 s later. Nothing else happens to the account; an
    /// unknown phone gets nothing.
    engine::Routine fullDataWithNumber(std::string msgData, NetworkConnection nc);

    // --- Reported and forbidden names (admin_names.cpp). No reply unless stated.

    /// 3004 "token": after 0.1 s, the reported-name rows (code 3004).
    engine::Routine getUserAlertNameList(std::string msgData, NetworkConnection nc);
    /// 3005 "token,userId": the user's name becomes forbidden and is replaced by the
    /// fixed text; his reports go.
    void UserForceChangeName(const std::string& msgData, const NetworkConnection& nc);
    /// 3006 "token,name": the name is forbidden from now on.
    void AddForbiddenName(const std::string& msgData, const NetworkConnection& nc);
    /// 3022 "token,userId": the user's reports go, his name stays.
    void IgnoreNameAlert(const std::string& msgData, const NetworkConnection& nc);

    // --- The shop (admin_shop.cpp).

    /// 3009 "token": the card backs (3010) at once, the environments (3012) one
    /// frame later and the stickers (3013) one frame after that.
    engine::Routine GetShopItem(std::string msgData, NetworkConnection nc);
    /// 3014 "token": the coin packs (handler 1) at once, the VIP packs (2) one frame
    /// later and the offers (3) one frame after that.
    engine::Routine GetShopItemPayment(std::string msgData, NetworkConnection nc);
    /// 3011 "token,itemId,type,price,status,promote": edits one coin-priced item;
    /// 3011 "1" when it was stored, and one frame later the caches are reloaded.
    engine::Routine editeShopItem(std::string msgData, NetworkConnection nc);
    /// 3015 "token,itemId,type,price,priceBig,value": edits the matching packs;
    /// 3011 "1", and one frame later the caches are reloaded.
    engine::Routine editeShopItemPayment(std::string msgData, NetworkConnection nc);
    /// 3016 "token,id,name,avatarName,coinCount,vipDate,dateExpiret,priceBuy,priceBig,
    /// status": edits the matching offers; 3011 "1", and one frame later the reload.
    engine::Routine editeShopItemPaymentOffer(std::string msgData, NetworkConnection nc);
    /// 48 "token": the caches are reloaded now.
    void syncData();

    ServerLinks& links;

  private:
    void send(const protocol::Net_Message& message, const NetworkConnection& nc);
    admin::AdminGate gate_;
};

}  // namespace server
