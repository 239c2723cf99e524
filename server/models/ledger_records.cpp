#include "server/models/ledger_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_UserBlanceCoin& r) {
    d = nlohmann::json::object();
    Write(d, "userID", r.userID);
    Write(d, "oldValue", r.oldValue);
    Write(d, "newValue", r.newValue);
    Write(d, "type", static_cast<int>(r.type));
    Write(d, "time", r.time);
}

void from_json(const nlohmann::json& d, Model_UserBlanceCoin& r) {
    record_fields::RequireObject(d, "Model_UserBlanceCoin");
    Read(d, "userID", r.userID);
    Read(d, "oldValue", r.oldValue);
    Read(d, "newValue", r.newValue);
    int type = static_cast<int>(r.type);
    Read(d, "type", type);
    r.type = static_cast<TypeOfCoinBlance>(type);
    Read(d, "time", r.time);
}
