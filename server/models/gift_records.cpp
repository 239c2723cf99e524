/*
 * Converts gift codes, their redemptions, the daily prize tables and the users' daily states to
 * and from JSON. Each record's list feeds both its to_json and its from_json. The records refer to
 * each other by plain values: GiftCodeID carries a code's giftid, and dailyType selects the prize
 * table with that type. Nothing here checks that the other record exists.
 */
#include "server/models/gift_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// A number missing from an operator's row keeps its default in a fresh record: without limit it is
// 0, and without status the code is disabled.
constexpr auto kGiftCodeFields = std::tuple{
    record_fields::Field{"giftid", &Model_GiftCode::giftid},
    record_fields::Field{"name", &Model_GiftCode::name},
    record_fields::Field{"coin", &Model_GiftCode::coin},
    record_fields::Field{"used", &Model_GiftCode::used},
    record_fields::Field{"limit", &Model_GiftCode::limit},
    record_fields::Field{"status", &Model_GiftCode::status},
};

// The lookup is case-sensitive and the second key begins with a capital G; a document that spells
// it otherwise reads as having no code id.
constexpr auto kGiftCodeUsedFields = std::tuple{
    record_fields::Field{"userID", &Model_GiftCodeUsed::userID},
    record_fields::Field{"GiftCodeID", &Model_GiftCodeUsed::GiftCodeID},
};

constexpr auto kDailyGiftTypeFields = std::tuple{
    record_fields::Field{"type", &Model_DailyGiftType::type},
    record_fields::Field{"prizeDay1", &Model_DailyGiftType::prizeDay1},
    record_fields::Field{"prizeDay2", &Model_DailyGiftType::prizeDay2},
    record_fields::Field{"prizeDay3", &Model_DailyGiftType::prizeDay3},
    record_fields::Field{"prizeDay4", &Model_DailyGiftType::prizeDay4},
    record_fields::Field{"prizeDay5", &Model_DailyGiftType::prizeDay5},
    record_fields::Field{"prizeDay6", &Model_DailyGiftType::prizeDay6},
    record_fields::Field{"prizeDay7", &Model_DailyGiftType::prizeDay7},
    record_fields::Field{"prizeDay8", &Model_DailyGiftType::prizeDay8},
};

// activeTime is a 64-bit member and takes the int64 overloads, so a time such as 2147483648, one
// above the largest 32-bit int, still reads back.
constexpr auto kDailyGiftFields = std::tuple{
    record_fields::Field{"userID", &Model_DailyGift::userID},
    record_fields::Field{"dailyType", &Model_DailyGift::dailyType},
    record_fields::Field{"day", &Model_DailyGift::day},
    record_fields::Field{"activeTime", &Model_DailyGift::activeTime},
    record_fields::Field{"used", &Model_DailyGift::used},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_GiftCode& r) {
    record_fields::WriteAll(d, r, kGiftCodeFields);
}

void from_json(const nlohmann::json& d, Model_GiftCode& r) {
    record_fields::ReadAll(d, r, kGiftCodeFields, "Model_GiftCode");
}

void to_json(nlohmann::json& d, const Model_GiftCodeUsed& r) {
    record_fields::WriteAll(d, r, kGiftCodeUsedFields);
}

void from_json(const nlohmann::json& d, Model_GiftCodeUsed& r) {
    record_fields::ReadAll(d, r, kGiftCodeUsedFields, "Model_GiftCodeUsed");
}

void to_json(nlohmann::json& d, const Model_DailyGiftType& r) {
    record_fields::WriteAll(d, r, kDailyGiftTypeFields);
}

void from_json(const nlohmann::json& d, Model_DailyGiftType& r) {
    record_fields::ReadAll(d, r, kDailyGiftTypeFields, "Model_DailyGiftType");
}

void to_json(nlohmann::json& d, const Model_DailyGift& r) {
    record_fields::WriteAll(d, r, kDailyGiftFields);
}

void from_json(const nlohmann::json& d, Model_DailyGift& r) {
    record_fields::ReadAll(d, r, kDailyGiftFields, "Model_DailyGift");
}
