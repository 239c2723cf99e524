// The collections of the game's database: a closed list.
//
// Every collection the server touches is named here and nowhere else, so no
// request text can ever become a table or collection name. The order is the
// order in which the storage binds them at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace store {

enum class Collection {
    ServerInformations,  // "0-ServerInformations": the live switches (one document)
    Types,               // "0-Types": room types, `_id` = room type number
    UserAccount,         // "1-UserAccount"
    Financials,          // "1-Financials"
    Statistics,          // "1-Statistics"
    Values,              // "1-Values"
    Sms,                 // "0-Sms": login codes waiting for their phone
    UserBlance,          // "1-userblance": the coin ledger
    UserNameAlert,       // "0-UserNameAlert"
    ForbiddenName,       // "0-ForbiddenName"
    Shop,                // "0-Shop"
    ScoreLog,            // "1-ScoreLog"
    Games,               // "1-Games"
    GameDebug,           // "1-gameDebug"
    GiftCode,            // "0-giftcode"
    UsedGiftCode,        // "1-usedgiftcode"
    News,                // "1-news"
    Userelationship,     // "1-Userelationship"
    PartyRequest,        // "1-partyRequest"
    DailyGiftType,       // "1-dailyGiftType"
    DailyGift,           // "1-dailyGift"
};

/// Every collection, in binding order.
inline constexpr std::array<Collection, 21> kAllCollections = {
    Collection::ServerInformations,
    Collection::Types,
    Collection::UserAccount,
    Collection::Financials,
    Collection::Statistics,
    Collection::Values,
    Collection::Sms,
    Collection::UserBlance,
    Collection::UserNameAlert,
    Collection::ForbiddenName,
    Collection::Shop,
    Collection::ScoreLog,
    Collection::Games,
    Collection::GameDebug,
    Collection::GiftCode,
    Collection::UsedGiftCode,
    Collection::News,
    Collection::Userelationship,
    Collection::PartyRequest,
    Collection::DailyGiftType,
    Collection::DailyGift,
};

/// The stored name of a collection, exactly as the database knows it.
std::string_view CollectionName(Collection collection);

}  // namespace store
