// Records of matches: the dealt-match record and the client error reports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// "1-Games": one dealt match; `id` is the room id.
struct Model_Games {
    std::optional<std::string> id;         // room id; document id
    std::optional<std::string> time;       // Unix seconds (text) when the room was dealt
    int status = 0;                        // 0 dealt, -1 closed before it started, 2 ended
    std::optional<std::string> winner;     // winner's user id, "0" until known
    std::optional<std::string> winner2th;  // second place's user id, "0" until known
    std::optional<std::string> user1;      // user ids of seats 0 to 4, in seat order
    std::optional<std::string> user2;
    std::optional<std::string> user3;
    std::optional<std::string> user4;
    std::optional<std::string> user5;
};

/// "1-gameDebug": one client error report.
struct Model_Debug {
    std::optional<std::string> userID;      // the reporting user
    std::optional<std::string> condition;   // the log message
    std::optional<std::string> stackTrace;  // the stack trace
};

void to_json(nlohmann::json& document, const Model_Games& record);
void from_json(const nlohmann::json& document, Model_Games& record);
void to_json(nlohmann::json& document, const Model_Debug& record);
void from_json(const nlohmann::json& document, Model_Debug& record);
