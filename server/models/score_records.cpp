/*
 * Converts the score snapshots to and from JSON. Each struct has one table pairing a stored
 * element name with its member, and writing and reading walk the same table, so the two directions
 * cannot disagree.
 */
#include "server/models/score_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// The strings are the stored names: after renaming one, values stored under the old name are
// ignored and the member reads back as its default.
constexpr auto kUserScoreRankFields = std::tuple{
    record_fields::Field{"userID", &userScoreRank::userID},
    record_fields::Field{"score", &userScoreRank::score},
};

constexpr auto kScorLogFields = std::tuple{
    record_fields::Field{"type", &Model_ScorLog::type},
    record_fields::Field{"time", &Model_ScorLog::time},
    record_fields::Field{"userScore", &Model_ScorLog::userScore},
};

}  // namespace

void to_json(nlohmann::json& d, const userScoreRank& r) {
    record_fields::WriteAll(d, r, kUserScoreRankFields);
}

void from_json(const nlohmann::json& d, userScoreRank& r) {
    record_fields::ReadAll(d, r, kUserScoreRankFields, "userScoreRank");
}

void to_json(nlohmann::json& d, const Model_ScorLog& r) {
    record_fields::WriteAll(d, r, kScorLogFields);
}

void from_json(const nlohmann::json& d, Model_ScorLog& r) {
    record_fields::ReadAll(d, r, kScorLogFields, "Model_ScorLog");
}
