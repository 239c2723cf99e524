/*
 * Translates each enumerator into the literal name its collection has in the database. The views
 * point at string literals, so they stay valid for the whole run and callers may keep them.
 */
#include "server/store/collection.h"

#include <stdexcept>

namespace store {

std::string_view CollectionName(Collection collection) {
    // There is no default case, so a compiler that checks enum switches can report an enumerator
    // added without a name.
    switch (collection) {
        case Collection::ServerInformations:
            return "0-ServerInformations";
        case Collection::Types:
            return "0-Types";
        case Collection::UserAccount:
            return "1-UserAccount";
        case Collection::Financials:
            return "1-Financials";
        case Collection::Statistics:
            return "1-Statistics";
        case Collection::Values:
            return "1-Values";
        case Collection::Sms:
            return "0-Sms";
        case Collection::UserBlance:
            // Prefix and letter case follow no rule that could be derived from the enumerator, and
            // MongoDB names are case-sensitive: a changed letter would address a different
            // collection.
            return "1-userblance";
        case Collection::UserNameAlert:
            return "0-UserNameAlert";
        case Collection::ForbiddenName:
            return "0-ForbiddenName";
        case Collection::Shop:
            return "0-Shop";
        case Collection::ScoreLog:
            return "1-ScoreLog";
        case Collection::Games:
            return "1-Games";
        case Collection::GameDebug:
            return "1-gameDebug";
        case Collection::GiftCode:
            return "0-giftcode";
        case Collection::UsedGiftCode:
            return "1-usedgiftcode";
        case Collection::News:
            return "1-news";
        case Collection::Userelationship:
            return "1-Userelationship";
        case Collection::PartyRequest:
            return "1-partyRequest";
        case Collection::DailyGiftType:
            return "1-dailyGiftType";
        case Collection::DailyGift:
            return "1-dailyGift";
    }
    // Reached only by a number cast from outside the list, such as 21 when the enumerators run
    // from 0 to 20.
    throw std::invalid_argument("unknown collection");
}

}  // namespace store
