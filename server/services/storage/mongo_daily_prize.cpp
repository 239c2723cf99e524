// The daily prize (codes 90 and 91): an eight-day series, one prize a day.
#include <limits>
#include <string>

#include "engine/random.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"
#include "server/services/storage/shop_item_type.h"

namespace {

constexpr std::int64_t kSecondsBetweenPrizes = 86400;
// A new series is due at once: its first prize lies this far in the past.
constexpr std::int64_t kNewSeriesHeadStart = 200;
constexpr int kFirstTable = 1;
constexpr int kLastTable = 4;
// These numbers serve twice: they tell `UpdateUserGiftNoResponse` what to give, and they are the
// value that `ActiveMyDailyPrize` hands back to its caller.
constexpr int kCoinGift = 1;
constexpr int kVipGift = 2;

// What one day of the series gives, read from the player's table row.
struct DayPrize {
    enum class Kind { Coins, VipDays, Item, Nothing } kind = Kind::Nothing;
    int amount = 0;  // coins, days or the item id
    ShopItemType item = ShopItemType::sticker;
};

// The kind of prize is fixed by the day, and the table row supplies only the number. For day 3
// with `prizeDay3` at 2 the result is two VIP days; for day 4 the same 2 would be the id of an
// avatar.
DayPrize PrizeOfDay(const Model_DailyGiftType& table, int day) {
    using Kind = DayPrize::Kind;
    switch (day) {
        case 1:
            return {Kind::Coins, table.prizeDay1};
        case 2:
            return {Kind::Item, table.prizeDay2, ShopItemType::sticker};
        case 3:
            return {Kind::VipDays, table.prizeDay3};
        case 4:
            return {Kind::Item, table.prizeDay4, ShopItemType::avatar};
        case 5:
            return {Kind::Coins, table.prizeDay5};
        case 6:
            return {Kind::Item, table.prizeDay6, ShopItemType::sticker};
        case 7:
            return {Kind::Coins, table.prizeDay7};
        case 8:
            return {Kind::Item, table.prizeDay8, ShopItemType::backCart};
        default:
            return {};
    }
}

// Gives the ledger reason for an item kind written as text. A kind without a daily reason yields
// nothing, and the caller then adds no item.
std::optional<TypeOfCoinBlance> DailyItemReasonOf(const std::string& itemType) {
    if (itemType == "5")
        return TypeOfCoinBlance::addBackCartByDaily;
    if (itemType == "7")
        return TypeOfCoinBlance::addStickerByDaily;
    if (itemType == "8")
        return TypeOfCoinBlance::addAvatarByDaily;
    return std::nullopt;
}

}  // namespace

std::optional<Model_DailyGift> MongoDailyPrize::findUseDailyWith_userID(const std::string& userID) {
    return dailyGift.findOne(hot_queries::DailyGiftByUser(userID));
}

std::string MongoDailyPrize::GetMyDailyPrize(const std::string& userID) {
    std::optional<Model_DailyGift> state;
    // The lookup and the insert share one transaction, so the state that is reported is the one
    // stored. `state` lives outside the lambda because the reply is built from it afterwards.
    RunInTransaction([&] {
        state = findUseDailyWith_userID(userID);
        if (state)
            return;
        state = Model_DailyGift{};
        state->userID = userID;
        state->dailyType = static_cast<int>(random().range(kFirstTable, kLastTable + 1));
        state->day = 1;
        // A claim needs `activeTime` to be strictly below the current time. With the clock at
        // 1,000,000 the series starts at 999,800, so a claim in the very same second already
        // passes.
        state->activeTime = GetUnixTime() - kNewSeriesHeadStart;
        state->used = 0;
        dailyGift.insertOne(*state);
    });
    return std::to_string(state->day) + "," + std::to_string(state->activeTime) + "," +
           std::to_string(state->dailyType);
}

std::optional<int> MongoDailyPrize::ActiveMyDailyPrize(const std::string& userID) {
    std::optional<int> grant;
    RunInTransaction([&] {
        const store::Filter query = hot_queries::DailyGiftByUser(userID);
        std::optional<Model_DailyGift> state = dailyGift.findOne(query);
        const std::int64_t now = GetUnixTime();
        // A claim made before the state exists gives nothing, since only `GetMyDailyPrize` creates
        // it. A due time equal to now still counts as too early.
        if (!state || state->activeTime >= now)
            return;
        // A missing table row leaves before the day and the due time are touched, so the same day
        // stays claimable once the row exists.
        if (!addPrizeDaily(userID, state->dailyType, state->day, grant))
            return;
        // The day goes on counting after 8, where no prize is left, and it does not start over.
        // The test stops the addition from overflowing `int`.
        if (state->day < std::numeric_limits<int>::max())
            state->day += 1;
        // The wait runs from the claim and not from the old due time, so missed days do not pile
        // up. A prize due at 1,000 and claimed at 5,000 makes the next one due at 91,400.
        state->activeTime = now + kSecondsBetweenPrizes;
        dailyGift.replaceOne(query, *state);
    });
    return grant;
}

// The return value says whether the series may move on, not whether something was given; what was
// given in coins or VIP days is told by `grant`, which is otherwise left as it came in.
bool MongoDailyPrize::addPrizeDaily(const std::string& userID, int dailyType, int day,
                                    std::optional<int>& grant) {
    if (day < 1 || day > 8)
        return true;  // the series is over; the claim still moves it on
    const std::optional<Model_DailyGiftType> table =
        dailyGiftType.findOne(hot_queries::DailyGiftTableByType(dailyType));
    if (!table)
        return false;
    const DayPrize prize = PrizeOfDay(*table, day);
    if (prize.amount < 0)
        return true;  // an operator's negative amount never takes from the player
    switch (prize.kind) {
        case DayPrize::Kind::Coins:
            // `grant` is set only when the gift call reports success. In either case the function
            // goes on to return true, and the day counts as used.
            if (UpdateUserGiftNoResponse(userID, kCoinGift, prize.amount,
                                         TypeOfCoinBlance::increseCoinByDaily))
                grant = kCoinGift;
            break;
        case DayPrize::Kind::VipDays:
            if (UpdateUserGiftNoResponse(userID, kVipGift, prize.amount,
                                         TypeOfCoinBlance::increseVipByDaily))
                grant = kVipGift;
            break;
        case DayPrize::Kind::Item:
            // The item kind travels as the text of its code, which `DailyItemReasonOf` compares.
            // `grant` stays empty here because an item changes no coins or VIP days.
            AddBoughtItemToUserNoPaymentForDailyPrize(userID, prize.amount,
                                                      std::to_string(KindCode(prize.item)));
            break;
        case DayPrize::Kind::Nothing:
            break;
    }
    return true;
}

void MongoDailyPrize::AddBoughtItemToUserNoPaymentForDailyPrize(const std::string& userID,
                                                                int boughtItem,
                                                                const std::string& itemType) {
    // The lookup also guards `std::stoi`: only "5", "7" and "8" get this far, so the conversion
    // cannot throw.
    if (const std::optional<TypeOfCoinBlance> reason = DailyItemReasonOf(itemType))
        AddPrizeItem(userID, boughtItem, std::stoi(itemType), *reason);
}
