#include "server/models/gift_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_GiftCode& r) {
    d = nlohmann::json::object();
    Write(d, "giftid", r.giftid);
    Write(d, "name", r.name);
    Write(d, "coin", r.coin);
    Write(d, "used", r.used);
    Write(d, "limit", r.limit);
    Write(d, "status", r.status);
}

void from_json(const nlohmann::json& d, Model_GiftCode& r) {
    record_fields::RequireObject(d, "Model_GiftCode");
    Read(d, "giftid", r.giftid);
    Read(d, "name", r.name);
    Read(d, "coin", r.coin);
    Read(d, "used", r.used);
    Read(d, "limit", r.limit);
    Read(d, "status", r.status);
}

void to_json(nlohmann::json& d, const Model_GiftCodeUsed& r) {
    d = nlohmann::json::object();
    Write(d, "userID", r.userID);
    Write(d, "GiftCodeID", r.GiftCodeID);
}

void from_json(const nlohmann::json& d, Model_GiftCodeUsed& r) {
    record_fields::RequireObject(d, "Model_GiftCodeUsed");
    Read(d, "userID", r.userID);
    Read(d, "GiftCodeID", r.GiftCodeID);
}

void to_json(nlohmann::json& d, const Model_DailyGiftType& r) {
    d = nlohmann::json::object();
    Write(d, "type", r.type);
    Write(d, "prizeDay1", r.prizeDay1);
    Write(d, "prizeDay2", r.prizeDay2);
    Write(d, "prizeDay3", r.prizeDay3);
    Write(d, "prizeDay4", r.prizeDay4);
    Write(d, "prizeDay5", r.prizeDay5);
    Write(d, "prizeDay6", r.prizeDay6);
    Write(d, "prizeDay7", r.prizeDay7);
    Write(d, "prizeDay8", r.prizeDay8);
}

void from_json(const nlohmann::json& d, Model_DailyGiftType& r) {
    record_fields::RequireObject(d, "Model_DailyGiftType");
    Read(d, "type", r.type);
    Read(d, "prizeDay1", r.prizeDay1);
    Read(d, "prizeDay2", r.prizeDay2);
    Read(d, "prizeDay3", r.prizeDay3);
    Read(d, "prizeDay4", r.prizeDay4);
    Read(d, "prizeDay5", r.prizeDay5);
    Read(d, "prizeDay6", r.prizeDay6);
    Read(d, "prizeDay7", r.prizeDay7);
    Read(d, "prizeDay8", r.prizeDay8);
}

void to_json(nlohmann::json& d, const Model_DailyGift& r) {
    d = nlohmann::json::object();
    Write(d, "userID", r.userID);
    Write(d, "dailyType", r.dailyType);
    Write(d, "day", r.day);
    Write(d, "activeTime", r.activeTime);
    Write(d, "used", r.used);
}

void from_json(const nlohmann::json& d, Model_DailyGift& r) {
    record_fields::RequireObject(d, "Model_DailyGift");
    Read(d, "userID", r.userID);
    Read(d, "dailyType", r.dailyType);
    Read(d, "day", r.day);
    Read(d, "activeTime", r.activeTime);
    Read(d, "used", r.used);
}
