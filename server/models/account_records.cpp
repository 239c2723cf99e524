/*
 * Maps the four account records to JSON documents and back. Each record has one list pairing
 * stored keys with members, and its to_json and from_json pass that same list to WriteAll and
 * ReadAll, so a field added to a list is both saved and loaded. nlohmann::json finds these
 * functions by argument-dependent lookup, so they must stay in the records' own namespace.
 */
#include "server/models/account_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// Keys are matched exactly as spelled here. Renaming a member leaves stored data alone, but
// changing a string makes existing documents read as if that element were missing.
constexpr auto kUserAccountFields = std::tuple{
    record_fields::Field{"_id", &Model_UserAccount::id},
    record_fields::Field{"internalId", &Model_UserAccount::internalId},
    record_fields::Field{"deviceId", &Model_UserAccount::deviceId},
    record_fields::Field{"userName", &Model_UserAccount::userName},
    record_fields::Field{"phoneNumber", &Model_UserAccount::phoneNumber},
    record_fields::Field{"activeBanner", &Model_UserAccount::activeBanner},
    record_fields::Field{"cup", &Model_UserAccount::cup},
    record_fields::Field{"xp", &Model_UserAccount::xp},
    record_fields::Field{"kda", &Model_UserAccount::kda},
};

// dateVip and dateWheel are Unix seconds kept as text, so a document that stores one of them as a
// number makes the read throw instead of converting it.
constexpr auto kFinancialsFields = std::tuple{
    record_fields::Field{"_id", &Model_Financials::id},
    record_fields::Field{"coin", &Model_Financials::coin},
    record_fields::Field{"activeVip", &Model_Financials::activeVip},
    record_fields::Field{"dateVip", &Model_Financials::dateVip},
    record_fields::Field{"dateWheel", &Model_Financials::dateWheel},
    record_fields::Field{"refCode", &Model_Financials::refCode},
    record_fields::Field{"refCounter", &Model_Financials::refCounter},
    record_fields::Field{"activatedRef", &Model_Financials::activatedRef},
};

constexpr auto kStatisticsFields = std::tuple{
    record_fields::Field{"_id", &Model_Statistics::id},
    record_fields::Field{"lastLoginDate", &Model_Statistics::lastLoginDate},
    record_fields::Field{"totalLoginCount", &Model_Statistics::totalLoginCount},
    record_fields::Field{"wins", &Model_Statistics::wins},
    record_fields::Field{"loses", &Model_Statistics::loses},
    record_fields::Field{"fireBaseToken", &Model_Statistics::fireBaseToken},
};

// The five bought lists use the vector<int> overloads: an empty list is stored as [], and a
// missing or null one leaves the member as it was.
constexpr auto kValuesFields = std::tuple{
    record_fields::Field{"_id", &Model_Values::id},
    record_fields::Field{"cupWeek", &Model_Values::cupWeek},
    record_fields::Field{"cupMonth", &Model_Values::cupMonth},
    record_fields::Field{"activeModelCart", &Model_Values::activeModelCart},
    record_fields::Field{"activeBackCart", &Model_Values::activeBackCart},
    record_fields::Field{"activeEnvironment", &Model_Values::activeEnvironment},
    record_fields::Field{"boughtSticker", &Model_Values::boughtSticker},
    record_fields::Field{"boughtModelCart", &Model_Values::boughtModelCart},
    record_fields::Field{"boughtBackCart", &Model_Values::boughtBackCart},
    record_fields::Field{"boughtBanner", &Model_Values::boughtBanner},
    record_fields::Field{"boughtEnvironment", &Model_Values::boughtEnvironment},
    record_fields::Field{"isCpu", &Model_Values::isCpu},
    record_fields::Field{"inGame", &Model_Values::inGame},
    record_fields::Field{"reportBug", &Model_Values::reportBug},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_UserAccount& r) {
    // WriteAll starts from an empty object, so whatever d held before is lost, including elements
    // that are not in the list.
    record_fields::WriteAll(d, r, kUserAccountFields);
}

void from_json(const nlohmann::json& d, Model_UserAccount& r) {
    // A missing number keeps the member's value, so a fresh record without a stored internalId
    // stays at -1, offline.
    record_fields::ReadAll(d, r, kUserAccountFields, "Model_UserAccount");
}

void to_json(nlohmann::json& d, const Model_Financials& r) {
    record_fields::WriteAll(d, r, kFinancialsFields);
}

void from_json(const nlohmann::json& d, Model_Financials& r) {
    // Fields are read in list order, so a throw part way leaves the earlier ones already
    // overwritten in r.
    record_fields::ReadAll(d, r, kFinancialsFields, "Model_Financials");
}

void to_json(nlohmann::json& d, const Model_Statistics& r) {
    record_fields::WriteAll(d, r, kStatisticsFields);
}

void from_json(const nlohmann::json& d, Model_Statistics& r) {
    record_fields::ReadAll(d, r, kStatisticsFields, "Model_Statistics");
}

void to_json(nlohmann::json& d, const Model_Values& r) {
    record_fields::WriteAll(d, r, kValuesFields);
}

void from_json(const nlohmann::json& d, Model_Values& r) {
    record_fields::ReadAll(d, r, kValuesFields, "Model_Values");
}
