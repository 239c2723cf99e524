/*
 * Joins the money fields by position: 250 coins, VIP not active and both dates absent give
 * "250,0,,,".
 */
#include "server/services/sender/account_texts.h"

#include "server/services/storage/mongo.h"

namespace server {

std::string AccountMoneyText(const Model_Financials& money, std::int64_t now) {
    return std::to_string(money.coin) + "," + (Mongo::IsVipActive(money, now) ? "1" : "0") + "," +
           money.dateVip.value_or("") + "," + money.dateWheel.value_or("") + ",";
}

}  // namespace server
