/*
 * Maps friendships and room invitations to and from JSON, each struct through a single table that
 * both directions share.
 */
#include "server/models/social_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// The ids are converted as they stand, so whoever makes the record must put the smaller number
// first: 9 before 10, although "10" sorts first as text. If user 12 asks user 7, the record holds
// first 7, second 12 and type 2.
constexpr auto kUserelationshipFields = std::tuple{
    record_fields::Field{"user_first_id", &Model_Userelationship::user_first_id},
    record_fields::Field{"user_second_id", &Model_Userelationship::user_second_id},
    record_fields::Field{"type", &Model_Userelationship::type},
    record_fields::Field{"time", &Model_Userelationship::time},
};

// `time` is a 64-bit number here, not text as in the login codes.
constexpr auto kPartyRequestFields = std::tuple{
    record_fields::Field{"roomID", &Model_PartyRequest::roomID},
    record_fields::Field{"userIDInvited", &Model_PartyRequest::userIDInvited},
    record_fields::Field{"time", &Model_PartyRequest::time},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_Userelationship& r) {
    record_fields::WriteAll(d, r, kUserelationshipFields);
}

void from_json(const nlohmann::json& d, Model_Userelationship& r) {
    record_fields::ReadAll(d, r, kUserelationshipFields, "Model_Userelationship");
}

void to_json(nlohmann::json& d, const Model_PartyRequest& r) {
    record_fields::WriteAll(d, r, kPartyRequestFields);
}

void from_json(const nlohmann::json& d, Model_PartyRequest& r) {
    record_fields::ReadAll(d, r, kPartyRequestFields, "Model_PartyRequest");
}
