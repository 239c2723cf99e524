/*
 * Converts news items and the two user-name lists to and from JSON, with one field list per record
 * shared by its to_json and from_json.
 */
#include "server/models/profile_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

constexpr auto kNewsFields = std::tuple{
    record_fields::Field{"textTitle", &Model_News::textTitle},
    record_fields::Field{"textBody", &Model_News::textBody},
    record_fields::Field{"btnText", &Model_News::btnText},
    record_fields::Field{"btnLink", &Model_News::btnLink},
    record_fields::Field{"imageLink", &Model_News::imageLink},
    record_fields::Field{"status", &Model_News::status},
    record_fields::Field{"newsID", &Model_News::newsID},
};

// Field is not itself a tuple, so these braces deduce a one-element tuple, and WriteAll and
// ReadAll need no special case for it.
constexpr auto kUserNameAlertFields = std::tuple{
    record_fields::Field{"userName", &Model_UserNameAlert::userName},
};

constexpr auto kForbiddenNameFields = std::tuple{
    record_fields::Field{"name", &Model_ForbiddenName::name},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_News& r) {
    record_fields::WriteAll(d, r, kNewsFields);
}

void from_json(const nlohmann::json& d, Model_News& r) {
    // In a fresh record a missing status stays 0, which does not mark the item as shown.
    record_fields::ReadAll(d, r, kNewsFields, "Model_News");
}

void to_json(nlohmann::json& d, const Model_UserNameAlert& r) {
    record_fields::WriteAll(d, r, kUserNameAlertFields);
}

void from_json(const nlohmann::json& d, Model_UserNameAlert& r) {
    record_fields::ReadAll(d, r, kUserNameAlertFields, "Model_UserNameAlert");
}

void to_json(nlohmann::json& d, const Model_ForbiddenName& r) {
    record_fields::WriteAll(d, r, kForbiddenNameFields);
}

void from_json(const nlohmann::json& d, Model_ForbiddenName& r) {
    // A null name and a missing one both give an empty optional, while an empty string is kept as
    // a value.
    record_fields::ReadAll(d, r, kForbiddenNameFields, "Model_ForbiddenName");
}
