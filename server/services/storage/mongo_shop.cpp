// Coin purchases of shop items and the owned-items lists they fill.
#include <string>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/owned_items.h"
#include "server/services/storage/shop_item_type.h"

namespace {

// The ledger reason of a coin purchase of a kind, or nothing when none is written.
std::optional<TypeOfCoinBlance> PurchaseReasonOf(int kind) {
    switch (static_cast<ShopItemType>(kind)) {
        case ShopItemType::environment:
            return TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopEn;
        case ShopItemType::backCart:
            return TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopBackCart;
        case ShopItemType::modelCart:
            return TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopModelCart;
        case ShopItemType::sticker:
            return TypeOfCoinBlance::decreaseUseCoinForBuyItemPaymentShopSticker;
        default:
            return std::nullopt;
    }
}

// The kind named by a decimal text, or 0 (no kind) for any other text.
int KindOfText(const std::string& text) {
    for (int kind = KindCode(ShopItemType::environment); kind <= KindCode(ShopItemType::avatar);
         ++kind) {
        if (text == std::to_string(kind))
            return kind;
    }
    return 0;
}

// The kinds the shop sells for coins.
bool IsSoldForCoins(int kind) {
    return kind == KindCode(ShopItemType::environment) ||
           kind == KindCode(ShopItemType::backCart) || kind == KindCode(ShopItemType::sticker);
}

}  // namespace

MongoShop::PurchaseOutcome MongoShop::BuyItemWithCoins(const std::string& userId, int itemId,
                                                       int itemType, int price) {
    // A negative price would pay the buyer instead of charging him.
    if (price < 0 || !IsSoldForCoins(itemType))
        return PurchaseOutcome::NotDone;
    PurchaseOutcome outcome = PurchaseOutcome::NotDone;
    RunInTransaction([&] {
        // Both records are read here, inside the transaction that also writes, so the
        // check and the charge always see the same balance.
        const std::optional<Model_Financials> money = FindFinancialsWithId(userId);
        if (!money)
            return;
        if (money->coin < price) {
            outcome = PurchaseOutcome::NotEnoughCoins;
            return;
        }
        std::optional<Model_Values> owned = FindValueWithId(userId);
        if (!owned)
            return;
        if (Holds(*OwnedListOf(*owned, itemType), itemId)) {
            outcome = PurchaseOutcome::AlreadyOwned;
            return;
        }
        AddBoughtItemToUser(userId, itemId, std::to_string(itemType), -price);
        UpdateCoinOfUser(userId, -price);
        outcome = PurchaseOutcome::Bought;
    });
    return outcome;
}

void MongoShop::AddBoughtItemToUser(const std::string& userId, int boughtItem,
                                    const std::string& itemType, int coinPayment) {
    const int kind = KindOfText(itemType);
    const std::optional<TypeOfCoinBlance> reason = PurchaseReasonOf(kind);
    AddOwnedItem(userId, boughtItem, kind,
                 reason ? std::optional(LedgerEntry{coinPayment, *reason}) : std::nullopt);
}
