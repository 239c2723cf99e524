// The console's shop codes: the lists of coin-priced items (3009) and of packs and
// offers (3014), their edits (3011, 3015, 3016) and the reload of the caches (48).
// Every edit is followed, one frame later, by the reload that shows it in the shop.
#include "protocol/message_codes.h"
#include "server/services/admin/admin_fields.h"
#include "server/services/admin/fitted_reply.h"
#include "server/services/admin/m_server_handler_managment.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

using protocol::NetMsg_Main;

constexpr std::uint8_t kCoinPacks = 1;
constexpr std::uint8_t kVipPacks = 2;
constexpr std::uint8_t kOffers = 3;

// Whether every field at these positions is a whole number.
bool AllWhole(const std::vector<std::string>& fields, std::initializer_list<std::size_t> at) {
    for (const std::size_t i : at) {
        if (!admin::IsWholeNumber(fields[i]))
            return false;
    }
    return true;
}

// Whether every field at these positions is a whole number of 0 or more.
bool AllCounts(const std::vector<std::string>& fields, std::initializer_list<std::size_t> at) {
    for (const std::size_t i : at) {
        if (!admin::IsCount(fields[i]))
            return false;
    }
    return true;
}

}  // namespace

engine::Routine M_serverHandlerManagment::GetShopItem(std::string, NetworkConnection nc) {
    send(admin::FittedReply(NetMsg_Main::M_shopListOfCarts, links.db.FindShopItemBackCarts()), nc);
    co_await engine::NextFrame{};
    send(admin::FittedReply(NetMsg_Main::M_shopListOfEns, links.db.FindShopItemEns()), nc);
    co_await engine::NextFrame{};
    send(admin::FittedReply(NetMsg_Main::M_shopListOfStickers, links.db.FindShopItemStickers()),
         nc);
}

engine::Routine M_serverHandlerManagment::GetShopItemPayment(std::string, NetworkConnection nc) {
    send(admin::FittedReply(NetMsg_Main::getShopItemPayment, links.db.FindShopItemCoins(),
                            kCoinPacks),
         nc);
    co_await engine::NextFrame{};
    send(
        admin::FittedReply(NetMsg_Main::getShopItemPayment, links.db.FindShopItemVips(), kVipPacks),
        nc);
    co_await engine::NextFrame{};
    send(
        admin::FittedReply(NetMsg_Main::getShopItemPayment, links.db.FindShopItemOffers(), kOffers),
        nc);
}

engine::Routine M_serverHandlerManagment::editeShopItem(std::string msgData, NetworkConnection nc) {
    // token, itemId, type, price, status, promote
    const auto f = admin::ExactFields(msgData, 6);
    if (!f || !AllWhole(*f, {1, 2, 4, 5}) || !AllCounts(*f, {3}))
        co_return;
    if (!links.db.EditeItemShop((*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5]))
        co_return;
    send(protocol::MakeMessage(NetMsg_Main::editeShopItem, "1"), nc);
    co_await engine::NextFrame{};
    syncData();
}

engine::Routine M_serverHandlerManagment::editeShopItemPayment(std::string msgData,
                                                               NetworkConnection nc) {
    // token, itemId, type, price, priceBig, value
    const auto f = admin::ExactFields(msgData, 6);
    if (!f || !AllWhole(*f, {1, 2}) || !AllCounts(*f, {3, 4, 5}))
        co_return;
    links.db.EditeItemShopPaymnet((*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5]);
    send(protocol::MakeMessage(NetMsg_Main::editeShopItem, "1"), nc);
    co_await engine::NextFrame{};
    syncData();
}

engine::Routine M_serverHandlerManagment::editeShopItemPaymentOffer(std::string msgData,
                                                                    NetworkConnection nc) {
    // token, id, name, avatarName, coinCount, vipDate, dateExpiret, priceBuy, priceBig,
    // status
    const auto f = admin::ExactFields(msgData, 10);
    if (!f || !AllWhole(*f, {1, 9}) || !AllCounts(*f, {4, 5, 7, 8}) ||
        !admin::IsCleanText((*f)[2]) || !admin::IsCleanText((*f)[3]) || !admin::IsUnixTime((*f)[6]))
        co_return;
    links.db.EditeItemShopPaymnetOffer((*f)[1], (*f)[2], (*f)[3], (*f)[4], (*f)[5], (*f)[6],
                                       (*f)[7], (*f)[8], (*f)[9]);
    send(protocol::MakeMessage(NetMsg_Main::editeShopItem, "1"), nc);
    co_await engine::NextFrame{};
    syncData();
}

void M_serverHandlerManagment::syncData() {
    links.db.syncData();
}

}  // namespace server
