/*
 * Converts the match record and the client error report to and from JSON, with one field list per
 * record serving both directions.
 */
#include "server/models/game_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// The number in a user key is one above the seat: user1 is seat 0 and user5 is seat 4.
constexpr auto kGamesFields = std::tuple{
    record_fields::Field{"_id", &Model_Games::id},
    record_fields::Field{"time", &Model_Games::time},
    record_fields::Field{"status", &Model_Games::status},
    record_fields::Field{"winner", &Model_Games::winner},
    record_fields::Field{"winner2th", &Model_Games::winner2th},
    record_fields::Field{"user1", &Model_Games::user1},
    record_fields::Field{"user2", &Model_Games::user2},
    record_fields::Field{"user3", &Model_Games::user3},
    record_fields::Field{"user4", &Model_Games::user4},
    record_fields::Field{"user5", &Model_Games::user5},
};

// There is no _id entry, so an id in a stored document is ignored on reading and never written
// from here.
constexpr auto kDebugFields = std::tuple{
    record_fields::Field{"userID", &Model_Debug::userID},
    record_fields::Field{"condition", &Model_Debug::condition},
    record_fields::Field{"stackTrace", &Model_Debug::stackTrace},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_Games& r) {
    record_fields::WriteAll(d, r, kGamesFields);
}

void from_json(const nlohmann::json& d, Model_Games& r) {
    record_fields::ReadAll(d, r, kGamesFields, "Model_Games");
}

void to_json(nlohmann::json& d, const Model_Debug& r) {
    record_fields::WriteAll(d, r, kDebugFields);
}

void from_json(const nlohmann::json& d, Model_Debug& r) {
    // All three members are optional texts, so reading into a used record resets whatever the
    // document lacks and keeps nothing from before.
    record_fields::ReadAll(d, r, kDebugFields, "Model_Debug");
}
