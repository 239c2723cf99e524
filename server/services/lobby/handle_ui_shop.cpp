// The lobby's shop: coin purchases (21), the item lists (41), the packs (52) and the
// offer (23), all served from the caches that `Mongo::syncData` builds.
#include <cstdint>
#include <string>

#include "protocol/message_codes.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/shop_item_type.h"

namespace server {
namespace {

// The wait between the messages of one list reply, so the client takes them apart.
constexpr double kListStepSeconds = 0.1;

protocol::Net_Message ShopMessage(protocol::NetMsg_Main code, int part, std::string data) {
    protocol::Net_Message message;
    message.oprator = protocol::code(code);
    message.handler = static_cast<std::uint8_t>(part);
    message.data = std::move(data);
    return message;
}

// The code-41 rows of one kind: per listed id, every cached item of the kind with
// that id, from the last cached item to the first.
std::string ItemRows(const ShopCache& cache, int kind) {
    std::string rows;
    const std::vector<int>* listed = cache.listedIdsOf(kind);
    if (listed == nullptr)
        return rows;
    for (const int id : *listed) {
        for (auto item = cache.itemShops.rbegin(); item != cache.itemShops.rend(); ++item) {
            if (item->type == kind && item->id == id) {
                rows += std::to_string(item->id) + "," + std::to_string(item->priceBuy) + "," +
                        std::to_string(item->promote) + "|";
            }
        }
    }
    return rows;
}

// The code-52 rows of one kind of pack, from the last configured pack to the first.
std::string PackRows(const ShopCache& cache, int kind) {
    std::string rows;
    for (auto pack = cache.itemPaymentShop.rbegin(); pack != cache.itemPaymentShop.rend(); ++pack) {
        if (pack->type == kind) {
            rows += std::to_string(pack->id) + "," + std::to_string(pack->value) + "," +
                    std::to_string(pack->priceBuy) + "," + std::to_string(pack->bigBuy) + "|";
        }
    }
    return rows;
}

std::string OfferText(const OfferStruct& offer) {
    return std::to_string(offer.id) + "," + std::to_string(offer.type) + "," + offer.name + "," +
           offer.avatarName + "," + std::to_string(offer.coinCount) + "," +
           std::to_string(offer.vipDate) + "," + offer.dateExpiret + "," + offer.priceBuy + "," +
           offer.priceBig + "," + std::to_string(offer.offPercent) + "," +
           std::to_string(offer.status);
}

}  // namespace

void HandleUIFunction::WantActiveItem(const std::string& msgData,
                                      const NetworkConnection& connection) {
    const std::vector<std::string> fields = SplitFields(msgData);
    if (fields.size() < 3)
        return;
    CheckCanBuyItem(fields[0], connection, fields[1], fields[2]);
}

void HandleUIFunction::CheckCanBuyItem(const std::string& userID,
                                       const NetworkConnection& connection,
                                       const std::string& itemID, const std::string& itemType) {
    const std::optional<std::int32_t> id = ParseInt32(itemID);
    const std::optional<std::int32_t> kind = ParseInt32(itemType);
    if (!id || !kind)
        return;
    // When an id repeats within a kind, the first cached row sets the price.
    const ItemShop* item = links.db.shopCache.findItem(*id, *kind);
    if (item == nullptr)
        return;
    switch (links.db.BuyItemWithCoins(userID, item->id, item->type, item->priceBuy)) {
        case Mongo::PurchaseOutcome::NotDone:
            return;
        case Mongo::PurchaseOutcome::NotEnoughCoins:
            WantActiveItemMessageBack(connection, "-1");
            return;
        case Mongo::PurchaseOutcome::AlreadyOwned:
            WantActiveItemMessageBack(connection, "0");
            return;
        case Mongo::PurchaseOutcome::Bought:
            WantActiveItemMessageBack(connection, "1");
            SendNewCoinForClient(connection, userID);
            return;
    }
}

void HandleUIFunction::WantActiveItemMessageBack(const NetworkConnection& connection,
                                                 const std::string& msg) {
    links.host.SendPacketToClient(ShopMessage(protocol::NetMsg_Main::WantActiveItem, 0, msg),
                                  connection);
}

engine::Routine HandleUIFunction::updateRepositoryShop(std::string /*msgData*/,
                                                       NetworkConnection connection) {
    using protocol::NetMsg_Main;
    const int coins = KindCode(ShopItemType::coinPack);
    links.host.SendPacketToClient4096(
        ShopMessage(NetMsg_Main::updateRepositoryShop, coins, PackRows(links.db.shopCache, coins)),
        connection);
    co_await engine::WaitSeconds{kListStepSeconds};
    if (links.host.SessionOf(connection) == nullptr)
        co_return;
    const int vip = KindCode(ShopItemType::vipPack);
    links.host.SendPacketToClient4096(
        ShopMessage(NetMsg_Main::updateRepositoryShop, vip, PackRows(links.db.shopCache, vip)),
        connection);
}

engine::Routine HandleUIFunction::ShopNeedAvilableItemListId(std::string /*msgData*/,
                                                             NetworkConnection connection) {
    const ShopItemType kinds[] = {ShopItemType::backCart, ShopItemType::environment,
                                  ShopItemType::sticker};
    bool first = true;
    for (const ShopItemType kind : kinds) {
        if (!first) {
            co_await engine::WaitSeconds{kListStepSeconds};
            if (links.host.SessionOf(connection) == nullptr)
                co_return;
        }
        first = false;
        const int code = KindCode(kind);
        links.host.SendPacketToClient4096(
            ShopMessage(protocol::NetMsg_Main::ShopNeedAvilableItemListId, code,
                        ItemRows(links.db.shopCache, code)),
            connection);
    }
}

void HandleUIFunction::RequestNewOfferShop(const NetworkConnection& connection) {
    const OfferStruct* offer = GetOfferByID(0);
    const std::string text = offer != nullptr && offer->status == 1 ? OfferText(*offer) : "-1";
    links.host.SendPacketToClient(ShopMessage(protocol::NetMsg_Main::RequestNewOfferShop, 0, text),
                                  connection);
}

const OfferStruct* HandleUIFunction::GetOfferByID(std::size_t index) const {
    if (index >= links.db.shopCache.offers.size())
        return nullptr;
    return &links.db.shopCache.offers[index];
}

}  // namespace server
