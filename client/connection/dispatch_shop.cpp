// Rows of the shop: the offer, the packs, today's cosmetics, purchases and gift codes.
#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/net/scene_registry.h"
#include "protocol/message_codes.h"

namespace client {

using protocol::NetMsg_Main;

namespace {

// May return null. The handlers below use it unchecked because each of their rows is tied to the
// shop scene.
ShopSceneManager* shop() {
    return SceneRegistry<ShopSceneManager>::Instance();
}

/// The toast of a gift-code answer; nullptr when the answer has none.
const char* giftCodeToast(const std::string& status) {
    // Compared as exact text. Only "2" means the gift was added; "1" means this player has already
    // used the code, "0" that its uses have run out, "-1" that it is invalid and "-2" that its
    // time has passed.
    if (status == "-2")
        return "زمان استفاده از کد به اتمام رسیده است";
    if (status == "-1")
        return "کد نامعتبر است";
    if (status == "0")
        return "تعداد استفاده از این کد تمام شده است";
    if (status == "1")
        return "قبلا از این کد استفاده کردید";
    if (status == "2")
        return "با موفقیت به حساب شما اضافه شد";
    return nullptr;
}

}  // namespace

std::vector<DispatchRow> Connection::shopRows() {
    using protocol::code;
    const SceneSlot inShop = SceneOf<ShopSceneManager>(kShopSceneName);
    return {
        {code(NetMsg_Main::WantActiveItem), inShop,
         [](const Net_Message& m) { shop()->HandleAfterBuy(m.data.value_or("")); }},
        {code(NetMsg_Main::RequestNewOfferShop), inShop,
         [](const Net_Message& m) { shop()->InitOffer(m.data.value_or("")); }},
        {code(NetMsg_Main::updateRepositoryShop), inShop,
         [](const Net_Message& m) {
             // One code carries two replies: `handler` 1 is for the coin packs and 2 for the VIP
             // packs. Other values are ignored.
             if (m.handler == 1)
                 shop()->updateRepositoryShopCoins(m.data.value_or(""));
             else if (m.handler == 2)
                 shop()->updateRepositoryShopVips(m.data.value_or(""));
         }},
        {code(NetMsg_Main::ShopNeedAvilableItemListId), inShop,
         [](const Net_Message& m) {
             const std::string data = m.data.value_or("");
             // `handler` names the kind of item whose ids arrived: 4 environments, 5 card backs, 7
             // stickers. Other values do nothing.
             if (m.handler == 4)
                 shop()->ShopNeedEnvironmentListId(data);
             else if (m.handler == 5)
                 shop()->ShopNeedBacCartListId(data);
             else if (m.handler == 7)
                 shop()->ShopNeedStickerListId(data);
         }},
        {code(NetMsg_Main::GiftCode), inShop,
         [this](const Net_Message& m) {
             if (const char* toast = giftCodeToast(m.data.value_or("")))
                 SetNewMessage(toast);
             // Runs after every answer, including one without a toast. It receives no status, and
             // this row does not change `coin` itself.
             shop()->HandleCodeGift();
         }},
    };
}

}  // namespace client
