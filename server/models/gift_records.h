// Gift codes with their uses, and the daily prize tables and states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// "0-giftcode": one gift code (rows made by the operator).
struct Model_GiftCode {
    std::optional<std::string> giftid;  // the code's id, copied into each use record
    std::optional<std::string> name;    // the code text that users type
    int coin = 0;                       // coins that one redemption gives
    int used = 0;                       // redemptions so far
    int limit = 0;                      // largest number of redemptions
    int status = 0;                     // 0 = disabled, any other value = enabled
};

/// "1-usedgiftcode": one redemption.
struct Model_GiftCodeUsed {
    std::optional<std::string> userID;      // the user who redeemed
    std::optional<std::string> GiftCodeID;  // the `giftid` of the code
};

/// "1-dailyGiftType": one table of daily prizes (rows made by the operator).
struct Model_DailyGiftType {
    int type = 0;       // the table number that a user's `dailyType` selects
    int prizeDay1 = 0;  // day 1 coins
    int prizeDay2 = 0;  // day 2 sticker id
    int prizeDay3 = 0;  // day 3 VIP days
    int prizeDay4 = 0;  // day 4 avatar id
    int prizeDay5 = 0;  // day 5 coins
    int prizeDay6 = 0;  // day 6 sticker id
    int prizeDay7 = 0;  // day 7 coins
    int prizeDay8 = 0;  // day 8 card back id
};

/// "1-dailyGift": one user's daily-prize state.
struct Model_DailyGift {
    std::optional<std::string> userID;  // the user id
    int dailyType = 0;                  // the user's prize table, drawn once from 1 to 4
    int day = 0;                        // the next prize day, from 1
    std::int64_t activeTime = 0;        // Unix seconds from which the next prize may be claimed
    int used = 0;                       // written 0 when the record is made; never read
};

void to_json(nlohmann::json& document, const Model_GiftCode& record);
void from_json(const nlohmann::json& document, Model_GiftCode& record);
void to_json(nlohmann::json& document, const Model_GiftCodeUsed& record);
void from_json(const nlohmann::json& document, Model_GiftCodeUsed& record);
void to_json(nlohmann::json& document, const Model_DailyGiftType& record);
void from_json(const nlohmann::json& document, Model_DailyGiftType& record);
void to_json(nlohmann::json& document, const Model_DailyGift& record);
void from_json(const nlohmann::json& document, Model_DailyGift& record);
