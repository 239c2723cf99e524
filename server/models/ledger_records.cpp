/*
 * Converts a coin ledger line to and from JSON through a single field list used in both
 * directions.
 */
#include "server/models/ledger_records.h"

#include <tuple>

#include "server/models/record_field_list.h"

namespace {

// type goes through the enum overloads and is stored as its number, so increseCoinByGiftCode is
// written as 22; renumbering the enum would change what stored lines mean.
constexpr auto kUserBlanceCoinFields = std::tuple{
    record_fields::Field{"userID", &Model_UserBlanceCoin::userID},
    record_fields::Field{"oldValue", &Model_UserBlanceCoin::oldValue},
    record_fields::Field{"newValue", &Model_UserBlanceCoin::newValue},
    record_fields::Field{"type", &Model_UserBlanceCoin::type},
    record_fields::Field{"time", &Model_UserBlanceCoin::time},
};

}  // namespace

void to_json(nlohmann::json& d, const Model_UserBlanceCoin& r) {
    record_fields::WriteAll(d, r, kUserBlanceCoinFields);
}

void from_json(const nlohmann::json& d, Model_UserBlanceCoin& r) {
    record_fields::ReadAll(d, r, kUserBlanceCoinFields, "Model_UserBlanceCoin");
}
