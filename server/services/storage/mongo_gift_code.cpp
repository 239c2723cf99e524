// Gift codes (code 61): a code's coins, once per player and up to its limit.
#include "protocol/my_extensions.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

MongoGiftCode::GiftCodeOutcome MongoGiftCode::chechGiftCode(const std::string& userID,
                                                            const std::string& code) {
    const std::string name = MyExtensions::PersianToEnglish(code);
    GiftCodeOutcome outcome = GiftCodeOutcome::NotDone;
    // Everything is read inside the transaction that writes, so two requests for the
    // last use, or two of one player, cannot both see it free.
    RunInTransaction([&] {
        const store::Filter byName = hot_queries::GiftCodeByName(name);
        std::optional<Model_GiftCode> gift = giftCode.findOne(byName);
        if (!gift) {
            outcome = GiftCodeOutcome::Unknown;
            return;
        }
        if (gift->status == 0) {
            outcome = GiftCodeOutcome::Disabled;
            return;
        }
        if (gift->used >= gift->limit) {
            outcome = GiftCodeOutcome::Exhausted;
            return;
        }
        if (gift->coin < 0)
            return;  // a code never takes coins
        const std::string giftId = gift->giftid.value_or("");
        if (giftCodeUsed.count(hot_queries::GiftCodeUse(userID, giftId)) > 0) {
            outcome = GiftCodeOutcome::AlreadyUsed;
            return;
        }
        // A player without money, or a balance that would leave its range, takes
        // nothing, and the code keeps the use for someone else.
        if (!UpdateCoinWithLedger(userID, gift->coin, TypeOfCoinBlance::increseCoinByGiftCode))
            return;
        Model_GiftCodeUsed use;
        use.userID = userID;
        use.GiftCodeID = giftId;
        giftCodeUsed.insertOne(use);
        gift->used += 1;
        giftCode.replaceOne(byName, *gift);
        outcome = GiftCodeOutcome::Given;
    });
    return outcome;
}

std::string MongoGiftCode::GiftCodeReply(GiftCodeOutcome outcome) {
    switch (outcome) {
        case GiftCodeOutcome::Unknown:
            return "-1";
        case GiftCodeOutcome::Disabled:
            return "-2";
        case GiftCodeOutcome::Exhausted:
            return "0";
        case GiftCodeOutcome::AlreadyUsed:
            return "1";
        case GiftCodeOutcome::Given:
            return "2";
        case GiftCodeOutcome::NotDone:
            return "";
    }
    return "";
}
