// Referral prizes: the newcomer's reward and the inviter's ladder (code 64).
#include <limits>
#include <string>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/shop_item_type.h"

namespace {

// Pays both sides of an invitation. `CheckUserForPrizeReferral` closes the newcomer's check,
// credits him and raises the inviter's count, then `addPrize` uses the count before the raise as
// an index into `prizeList` and hands the step to the gift code or, through `ReferralItemOf`, to
// `AddPrizeItem`. `activatedRef` is what keeps a later call from paying again. `getPrizeStatus`
// only reads, turning the same count and ladder into text.
constexpr int kNewcomerReward = 200;
// The text spells out the amount, so it has to change together with `kNewcomerReward`.
constexpr const char* kNewcomerText = "200 سکه جایزه ثبت نام با کد دعوت به شما داده شد.";

// The owned-items kind and ledger reason of an item prize of the ladder.
struct ItemPrize {
    ShopItemType kind;
    TypeOfCoinBlance reason;
};

std::optional<ItemPrize> ReferralItemOf(const std::string& itemType) {
    if (itemType == "4")
        return ItemPrize{ShopItemType::environment, TypeOfCoinBlance::addEnByReferrall};
    if (itemType == "5")
        return ItemPrize{ShopItemType::backCart, TypeOfCoinBlance::addBackCartByReferrall};
    if (itemType == "7")
        return ItemPrize{ShopItemType::sticker, TypeOfCoinBlance::addStickerByReferrall};
    if (itemType == "8")
        return ItemPrize{ShopItemType::avatar, TypeOfCoinBlance::addAvatarByReferrall};
    // Any other type, "6" among them, has no referral prize.
    return std::nullopt;
}

}  // namespace

void MongoReferral::CheckUserForPrizeReferral(const std::string& userID) {
    bool rewarded = false;
    RunInTransaction([&] {
        const store::Filter query = hot_queries::ById(userID);
        std::optional<Model_Financials> player = financials.findOne(query);
        if (!player || player->activatedRef != 0 || player->refCode.value_or("").empty())
            return;
        const std::string inviterId = *player->refCode;
        // The check is made once: a code that is the player's own id, or names no
        // account, is closed here and pays nobody.
        player->activatedRef = 1;
        const bool realInviter = inviterId != userID && FindAccountWithId(inviterId).has_value();
        std::optional<Model_Financials> inviter;
        if (realInviter)
            inviter = FindFinancialsWithId(inviterId);
        // Also the case of an inviter with an account but no money record: the check closes
        // without pay for either side.
        if (!inviter) {
            financials.replaceOne(query, *player);
            return;
        }
        // Added in 64 bits so that the sum cannot overflow before the test: 2147483600 coins would
        // become 2147483800, above the int maximum of 2147483647. The reward is then skipped, yet
        // the check still closes and the inviter still counts.
        const std::int64_t balance = std::int64_t{player->coin} + kNewcomerReward;
        if (balance <= std::numeric_limits<int>::max()) {
            addCoinBlance(userID, 1, kNewcomerReward, TypeOfCoinBlance::installWithReferrall);
            player->coin = static_cast<int>(balance);
            rewarded = true;
        }
        financials.replaceOne(query, *player);

        const int counted = inviter->refCounter;
        // At the int maximum the count stays and no step is given; what was written for the
        // newcomer remains.
        if (counted == std::numeric_limits<int>::max())
            return;
        inviter->refCounter = counted + 1;
        // Written before `addPrize`, since storing this earlier copy afterwards could undo what
        // the prize changes in the inviter's money record.
        financials.replaceOne(hot_queries::ById(inviterId), *inviter);
        addPrize(counted, inviterId);
    });
    // Told only once the reward is stored.
    if (rewarded)
        setNewMessageUserID(kNewcomerText, userID);
}

void MongoReferral::addPrize(int counter, const std::string& accreferralID) {
    // The negative test comes first, as the cast would turn -1 into a huge index. With three
    // steps, counters 0 to 2 give a prize and the fourth invited player brings none, though he is
    // counted.
    if (counter < 0 || static_cast<std::size_t>(counter) >= prizeList.size())
        return;
    const Prize& step = prizeList[static_cast<std::size_t>(counter)];
    if (step.value < 0)
        return;  // a prize never takes from the inviter
    switch (static_cast<TypeOfPrize>(step.type)) {
        case TypeOfPrize::coins:
            UpdateUserGiftNoResponse(accreferralID, 1, step.value,
                                     TypeOfCoinBlance::increseCoinByReferral);
            return;
        case TypeOfPrize::vipDays:
            UpdateUserGiftNoResponse(accreferralID, 2, step.value,
                                     TypeOfCoinBlance::increseVipByReferrall);
            return;
        case TypeOfPrize::sticker:
            // For items `step.value` is the item's id, not an amount.
            AddBoughtItemToUserNoPaymentForPrize(accreferralID, step.value, "7");
            return;
        case TypeOfPrize::avatar:
            AddBoughtItemToUserNoPaymentForPrize(accreferralID, step.value, "8");
            return;
        case TypeOfPrize::backCart:
            AddBoughtItemToUserNoPaymentForPrize(accreferralID, step.value, "5");
            return;
        case TypeOfPrize::environment:
            AddBoughtItemToUserNoPaymentForPrize(accreferralID, step.value, "4");
            return;
    }
}

void MongoReferral::AddBoughtItemToUserNoPaymentForPrize(const std::string& userID, int boughtItem,
                                                         const std::string& itemType) {
    if (const std::optional<ItemPrize> prize = ReferralItemOf(itemType))
        AddPrizeItem(userID, boughtItem, KindCode(prize->kind), prize->reason);
}

std::string MongoReferral::getPrizeStatus(const std::string& userID) {
    const std::optional<Model_Financials> money = FindFinancialsWithId(userID);
    // A count of 3 with steps (1, 500) and (2, 7) reads "3|1,500;2,7"; an empty ladder leaves
    // "3|".
    std::string text = std::to_string(money ? money->refCounter : 0) + "|";
    for (std::size_t i = 0; i < prizeList.size(); ++i) {
        if (i > 0)
            text += ";";
        text += std::to_string(prizeList[i].type) + "," + std::to_string(prizeList[i].value);
    }
    return text;
}
