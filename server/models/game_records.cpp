#include "server/models/game_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_Games& r) {
    d = nlohmann::json::object();
    Write(d, "_id", r.id);
    Write(d, "time", r.time);
    Write(d, "status", r.status);
    Write(d, "winner", r.winner);
    Write(d, "winner2th", r.winner2th);
    Write(d, "user1", r.user1);
    Write(d, "user2", r.user2);
    Write(d, "user3", r.user3);
    Write(d, "user4", r.user4);
    Write(d, "user5", r.user5);
}

void from_json(const nlohmann::json& d, Model_Games& r) {
    record_fields::RequireObject(d, "Model_Games");
    Read(d, "_id", r.id);
    Read(d, "time", r.time);
    Read(d, "status", r.status);
    Read(d, "winner", r.winner);
    Read(d, "winner2th", r.winner2th);
    Read(d, "user1", r.user1);
    Read(d, "user2", r.user2);
    Read(d, "user3", r.user3);
    Read(d, "user4", r.user4);
    Read(d, "user5", r.user5);
}

void to_json(nlohmann::json& d, const Model_Debug& r) {
    d = nlohmann::json::object();
    Write(d, "userID", r.userID);
    Write(d, "condition", r.condition);
    Write(d, "stackTrace", r.stackTrace);
}

void from_json(const nlohmann::json& d, Model_Debug& r) {
    record_fields::RequireObject(d, "Model_Debug");
    Read(d, "userID", r.userID);
    Read(d, "condition", r.condition);
    Read(d, "stackTrace", r.stackTrace);
}
