#include "server/models/social_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_Userelationship& r) {
    d = nlohmann::json::object();
    Write(d, "user_first_id", r.user_first_id);
    Write(d, "user_second_id", r.user_second_id);
    Write(d, "type", r.type);
    Write(d, "time", r.time);
}

void from_json(const nlohmann::json& d, Model_Userelationship& r) {
    record_fields::RequireObject(d, "Model_Userelationship");
    Read(d, "user_first_id", r.user_first_id);
    Read(d, "user_second_id", r.user_second_id);
    Read(d, "type", r.type);
    Read(d, "time", r.time);
}

void to_json(nlohmann::json& d, const Model_PartyRequest& r) {
    d = nlohmann::json::object();
    Write(d, "roomID", r.roomID);
    Write(d, "userIDInvited", r.userIDInvited);
    Write(d, "time", r.time);
}

void from_json(const nlohmann::json& d, Model_PartyRequest& r) {
    record_fields::RequireObject(d, "Model_PartyRequest");
    Read(d, "roomID", r.roomID);
    Read(d, "userIDInvited", r.userIDInvited);
    Read(d, "time", r.time);
}
