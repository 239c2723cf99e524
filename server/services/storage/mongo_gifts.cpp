// Gifts of coins and VIP days, with and without the reply to the player.
#include <string>

#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// Gift type 1 is coins; every other type is a number of VIP days.
constexpr int kCoinGift = 1;

}  // namespace

bool MongoGifts::UpdateUserGiftNoResponse(const std::string& userId, int giftType, int value,
                                          TypeOfCoinBlance reason) {
    if (giftType == kCoinGift)
        return UpdateCoinWithLedger(userId, value, reason);

    const std::int64_t now = GetUnixTime();
    bool changed = false;
    RunInTransaction([&] {
        const store::Filter query = hot_queries::ById(userId);
        std::optional<Model_Financials> money = financials.findOne(query);
        if (!money)
            return;
        const std::optional<std::int64_t> end = VipEndAfterDays(money->dateVip, value, now);
        if (!end)
            return;
        // The days line goes first, as every ledger line precedes its change.
        addCoinBlance(userId, giftType, value, reason);
        money->dateVip = std::to_string(*end);
        money->activeVip = 1;
        financials.replaceOne(query, *money);
        changed = true;
    });
    return changed;
}

engine::Routine MongoGifts::UpdateUserGift(std::string userId, int giftType, int value,
                                           server::NetworkConnection connection,
                                           TypeOfCoinBlance reason) {
    UpdateUserGiftNoResponse(userId, giftType, value, reason);
    return SendMoneyDetailsAfterGift(std::move(userId), connection);
}

engine::Routine MongoGifts::SendMoneyDetailsAfterGift(std::string userId,
                                                      server::NetworkConnection connection) {
    co_await engine::WaitSeconds{0.1};
    // The player may have gone during the wait; the reply is then not sent.
    if (links().host.SessionOf(connection) == nullptr)
        co_return;
    links().dataSenderToClient.SendMoneyDetailsForClient(userId, connection);
}
