#include "server/models/account_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_UserAccount& r) {
    d = nlohmann::json::object();
    Write(d, "_id", r.id);
    Write(d, "internalId", r.internalId);
    Write(d, "deviceId", r.deviceId);
    Write(d, "userName", r.userName);
    Write(d, "phoneNumber", r.phoneNumber);
    Write(d, "activeBanner", r.activeBanner);
    Write(d, "cup", r.cup);
    Write(d, "xp", r.xp);
    Write(d, "kda", r.kda);
}

void from_json(const nlohmann::json& d, Model_UserAccount& r) {
    record_fields::RequireObject(d, "Model_UserAccount");
    Read(d, "_id", r.id);
    Read(d, "internalId", r.internalId);
    Read(d, "deviceId", r.deviceId);
    Read(d, "userName", r.userName);
    Read(d, "phoneNumber", r.phoneNumber);
    Read(d, "activeBanner", r.activeBanner);
    Read(d, "cup", r.cup);
    Read(d, "xp", r.xp);
    Read(d, "kda", r.kda);
}

void to_json(nlohmann::json& d, const Model_Financials& r) {
    d = nlohmann::json::object();
    Write(d, "_id", r.id);
    Write(d, "coin", r.coin);
    Write(d, "activeVip", r.activeVip);
    Write(d, "dateVip", r.dateVip);
    Write(d, "dateWheel", r.dateWheel);
    Write(d, "refCode", r.refCode);
    Write(d, "refCounter", r.refCounter);
    Write(d, "activatedRef", r.activatedRef);
}

void from_json(const nlohmann::json& d, Model_Financials& r) {
    record_fields::RequireObject(d, "Model_Financials");
    Read(d, "_id", r.id);
    Read(d, "coin", r.coin);
    Read(d, "activeVip", r.activeVip);
    Read(d, "dateVip", r.dateVip);
    Read(d, "dateWheel", r.dateWheel);
    Read(d, "refCode", r.refCode);
    Read(d, "refCounter", r.refCounter);
    Read(d, "activatedRef", r.activatedRef);
}

void to_json(nlohmann::json& d, const Model_Statistics& r) {
    d = nlohmann::json::object();
    Write(d, "_id", r.id);
    Write(d, "lastLoginDate", r.lastLoginDate);
    Write(d, "totalLoginCount", r.totalLoginCount);
    Write(d, "wins", r.wins);
    Write(d, "loses", r.loses);
    Write(d, "fireBaseToken", r.fireBaseToken);
}

void from_json(const nlohmann::json& d, Model_Statistics& r) {
    record_fields::RequireObject(d, "Model_Statistics");
    Read(d, "_id", r.id);
    Read(d, "lastLoginDate", r.lastLoginDate);
    Read(d, "totalLoginCount", r.totalLoginCount);
    Read(d, "wins", r.wins);
    Read(d, "loses", r.loses);
    Read(d, "fireBaseToken", r.fireBaseToken);
}

void to_json(nlohmann::json& d, const Model_Values& r) {
    d = nlohmann::json::object();
    Write(d, "_id", r.id);
    Write(d, "cupWeek", r.cupWeek);
    Write(d, "cupMonth", r.cupMonth);
    Write(d, "activeModelCart", r.activeModelCart);
    Write(d, "activeBackCart", r.activeBackCart);
    Write(d, "activeEnvironment", r.activeEnvironment);
    Write(d, "boughtSticker", r.boughtSticker);
    Write(d, "boughtModelCart", r.boughtModelCart);
    Write(d, "boughtBackCart", r.boughtBackCart);
    Write(d, "boughtBanner", r.boughtBanner);
    Write(d, "boughtEnvironment", r.boughtEnvironment);
    Write(d, "isCpu", r.isCpu);
    Write(d, "inGame", r.inGame);
    Write(d, "reportBug", r.reportBug);
}

void from_json(const nlohmann::json& d, Model_Values& r) {
    record_fields::RequireObject(d, "Model_Values");
    Read(d, "_id", r.id);
    Read(d, "cupWeek", r.cupWeek);
    Read(d, "cupMonth", r.cupMonth);
    Read(d, "activeModelCart", r.activeModelCart);
    Read(d, "activeBackCart", r.activeBackCart);
    Read(d, "activeEnvironment", r.activeEnvironment);
    Read(d, "boughtSticker", r.boughtSticker);
    Read(d, "boughtModelCart", r.boughtModelCart);
    Read(d, "boughtBackCart", r.boughtBackCart);
    Read(d, "boughtBanner", r.boughtBanner);
    Read(d, "boughtEnvironment", r.boughtEnvironment);
    Read(d, "isCpu", r.isCpu);
    Read(d, "inGame", r.inGame);
    Read(d, "reportBug", r.reportBug);
}
