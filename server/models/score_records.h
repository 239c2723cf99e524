// Score-table snapshots, taken when an administrator closes a week or a month.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// One row of a snapshot (embedded, no collection of its own).
struct userScoreRank {
    std::optional<std::string> userID;
    int score = 0;  // the user's weekly or monthly cups before the reset
};

/// "1-ScoreLog": the best players of a closed period, most cups first.
struct Model_ScorLog {
    int type = 0;                     // 1 weekly reset, 2 monthly reset
    std::optional<std::string> time;  // Unix seconds (text) of the reset
    std::vector<userScoreRank> userScore;
};

void to_json(nlohmann::json& document, const userScoreRank& record);
void from_json(const nlohmann::json& document, userScoreRank& record);
void to_json(nlohmann::json& document, const Model_ScorLog& record);
void from_json(const nlohmann::json& document, Model_ScorLog& record);
