/*
 * Maps the server's own records to and from JSON documents through one constant table per struct.
 * `to_json` and `from_json` hand the record and its table to the shared helpers, so the tables
 * alone decide which members are stored and under which names. The tables hold member pointers and
 * no data, so the functions share no changing state.
 */
#include "server/models/server_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// A member added to the struct must be added here too; otherwise it is neither written nor read,
// and nothing reports it.
constexpr auto kServerInformationsFields = std::tuple{
    record_fields::Field{"gameActiveVersion", &Model_ServerInformations::gameActiveVersion},
    record_fields::Field{"updateLink", &Model_ServerInformations::updateLink},
    record_fields::Field{"updateLinkBazaar", &Model_ServerInformations::updateLinkBazaar},
    record_fields::Field{"slides", &Model_ServerInformations::slides},
    record_fields::Field{"offers", &Model_ServerInformations::offers},
    record_fields::Field{"itemPaymentShop", &Model_ServerInformations::itemPaymentShop},
    record_fields::Field{"apiToken", &Model_ServerInformations::apiToken},
    record_fields::Field{"canPlay", &Model_ServerInformations::canPlay},
    record_fields::Field{"linkTutorial", &Model_ServerInformations::linkTutorial},
    record_fields::Field{"canWheelp", &Model_ServerInformations::canWheelp},
    record_fields::Field{"canCreatFakeRoom", &Model_ServerInformations::canCreatFakeRoom},
    record_fields::Field{"chanceBot", &Model_ServerInformations::chanceBot},
    record_fields::Field{"canRate", &Model_ServerInformations::canRate},
    record_fields::Field{"canNotifBack", &Model_ServerInformations::canNotifBack},
    record_fields::Field{"canDailyGift", &Model_ServerInformations::canDailyGift},
};

// `id` is stored as "_id", the document's key, so room type 3 becomes "_id": 3. It is the one name
// in this file that differs from its member.
constexpr auto kTypesFields = std::tuple{
    record_fields::Field{"_id", &Model_Types::id},
    record_fields::Field{"name", &Model_Types::name},
    record_fields::Field{"entryCoin", &Model_Types::entryCoin},
    record_fields::Field{"isVip", &Model_Types::isVip},
    record_fields::Field{"_1thCup", &Model_Types::_1thCup},
    record_fields::Field{"_2thCup", &Model_Types::_2thCup},
    record_fields::Field{"_3thCup", &Model_Types::_3thCup},
    record_fields::Field{"_1thCoin", &Model_Types::_1thCoin},
    record_fields::Field{"_2thCoin", &Model_Types::_2thCoin},
    record_fields::Field{"_3thCoin", &Model_Types::_3thCoin},
};

// A record without "wrongTries" reads as 0 wrong tries, so older codes need no conversion.
constexpr auto kSmsCodeFields = std::tuple{
    record_fields::Field{"phoneNumber", &Model_SmsCode::phoneNumber},
    record_fields::Field{"code", &Model_SmsCode::code},
    record_fields::Field{"time", &Model_SmsCode::time},
    record_fields::Field{"wrongTries", &Model_SmsCode::wrongTries},
};

}  // namespace

// nlohmann::json finds these functions by argument-dependent lookup, so they have to stay in the
// namespace of their struct, here the global one. The document includes `apiToken`, since the
// table lists it.
void to_json(nlohmann::json& d, const Model_ServerInformations& r) {
    record_fields::WriteAll(d, r, kServerInformationsFields);
}

void from_json(const nlohmann::json& d, Model_ServerInformations& r) {
    record_fields::ReadAll(d, r, kServerInformationsFields, "Model_ServerInformations");
}

void to_json(nlohmann::json& d, const Model_Types& r) {
    record_fields::WriteAll(d, r, kTypesFields);
}

void from_json(const nlohmann::json& d, Model_Types& r) {
    record_fields::ReadAll(d, r, kTypesFields, "Model_Types");
}

void to_json(nlohmann::json& d, const Model_SmsCode& r) {
    record_fields::WriteAll(d, r, kSmsCodeFields);
}

void from_json(const nlohmann::json& d, Model_SmsCode& r) {
    record_fields::ReadAll(d, r, kSmsCodeFields, "Model_SmsCode");
}
