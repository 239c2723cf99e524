#include "server/models/score_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const userScoreRank& r) {
    d = nlohmann::json::object();
    Write(d, "userID", r.userID);
    Write(d, "score", r.score);
}

void from_json(const nlohmann::json& d, userScoreRank& r) {
    record_fields::RequireObject(d, "userScoreRank");
    Read(d, "userID", r.userID);
    Read(d, "score", r.score);
}

void to_json(nlohmann::json& d, const Model_ScorLog& r) {
    d = nlohmann::json::object();
    Write(d, "type", r.type);
    Write(d, "time", r.time);
    nlohmann::json rows = nlohmann::json::array();
    for (const userScoreRank& rank : r.userScore)
        rows.push_back(rank);
    d["userScore"] = std::move(rows);
}

void from_json(const nlohmann::json& d, Model_ScorLog& r) {
    record_fields::RequireObject(d, "Model_ScorLog");
    Read(d, "type", r.type);
    Read(d, "time", r.time);
    const auto rows = d.find("userScore");
    if (rows == d.end() || rows->is_null())
        return;
    if (!rows->is_array())
        throw RecordFormatError("stored field 'userScore' is not a list");
    r.userScore.clear();
    for (const nlohmann::json& row : *rows)
        r.userScore.push_back(row.get<userScoreRank>());
}
