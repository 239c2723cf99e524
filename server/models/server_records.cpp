#include "server/models/server_records.h"

#include <nlohmann/json.hpp>

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_ServerInformations& r) {
    d = nlohmann::json::object();
    Write(d, "gameActiveVersion", r.gameActiveVersion);
    Write(d, "updateLink", r.updateLink);
    Write(d, "updateLinkBazaar", r.updateLinkBazaar);
    Write(d, "slides", r.slides);
    Write(d, "offers", r.offers);
    Write(d, "itemPaymentShop", r.itemPaymentShop);
    Write(d, "apiToken", r.apiToken);
    Write(d, "canPlay", r.canPlay);
    Write(d, "linkTutorial", r.linkTutorial);
    Write(d, "canWheelp", r.canWheelp);
    Write(d, "canCreatFakeRoom", r.canCreatFakeRoom);
    Write(d, "chanceBot", r.chanceBot);
    Write(d, "canRate", r.canRate);
    Write(d, "canNotifBack", r.canNotifBack);
    Write(d, "canDailyGift", r.canDailyGift);
}

void from_json(const nlohmann::json& d, Model_ServerInformations& r) {
    record_fields::RequireObject(d, "Model_ServerInformations");
    Read(d, "gameActiveVersion", r.gameActiveVersion);
    Read(d, "updateLink", r.updateLink);
    Read(d, "updateLinkBazaar", r.updateLinkBazaar);
    Read(d, "slides", r.slides);
    Read(d, "offers", r.offers);
    Read(d, "itemPaymentShop", r.itemPaymentShop);
    Read(d, "apiToken", r.apiToken);
    Read(d, "canPlay", r.canPlay);
    Read(d, "linkTutorial", r.linkTutorial);
    Read(d, "canWheelp", r.canWheelp);
    Read(d, "canCreatFakeRoom", r.canCreatFakeRoom);
    Read(d, "chanceBot", r.chanceBot);
    Read(d, "canRate", r.canRate);
    Read(d, "canNotifBack", r.canNotifBack);
    Read(d, "canDailyGift", r.canDailyGift);
}

void to_json(nlohmann::json& d, const Model_Types& r) {
    d = nlohmann::json::object();
    Write(d, "_id", r.id);
    Write(d, "name", r.name);
    Write(d, "entryCoin", r.entryCoin);
    Write(d, "isVip", r.isVip);
    Write(d, "_1thCup", r._1thCup);
    Write(d, "_2thCup", r._2thCup);
    Write(d, "_3thCup", r._3thCup);
    Write(d, "_1thCoin", r._1thCoin);
    Write(d, "_2thCoin", r._2thCoin);
    Write(d, "_3thCoin", r._3thCoin);
}

void from_json(const nlohmann::json& d, Model_Types& r) {
    record_fields::RequireObject(d, "Model_Types");
    Read(d, "_id", r.id);
    Read(d, "name", r.name);
    Read(d, "entryCoin", r.entryCoin);
    Read(d, "isVip", r.isVip);
    Read(d, "_1thCup", r._1thCup);
    Read(d, "_2thCup", r._2thCup);
    Read(d, "_3thCup", r._3thCup);
    Read(d, "_1thCoin", r._1thCoin);
    Read(d, "_2thCoin", r._2thCoin);
    Read(d, "_3thCoin", r._3thCoin);
}

void to_json(nlohmann::json& d, const Model_SmsCode& r) {
    d = nlohmann::json::object();
    Write(d, "phoneNumber", r.phoneNumber);
    Write(d, "code", r.code);
    Write(d, "time", r.time);
    Write(d, "wrongTries", r.wrongTries);
}

void from_json(const nlohmann::json& d, Model_SmsCode& r) {
    record_fields::RequireObject(d, "Model_SmsCode");
    Read(d, "phoneNumber", r.phoneNumber);
    Read(d, "code", r.code);
    Read(d, "time", r.time);
    Read(d, "wrongTries", r.wrongTries);
}
