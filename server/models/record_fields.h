// Reading and writing the fields of stored records.
//
// The mapping every record follows:
//  - `int` fields are written as 32-bit numbers, `long` fields as 64-bit numbers;
//    reading checks that the stored number is whole and fits the field, so a
//    corrupted or hand-edited document can never wrap around silently;
//  - a text field is optional: never set means absent, written as null, and a null
//    or missing element reads back as absent (never as "");
//  - a missing or null element leaves the field at the record's default;
//  - elements that the record does not declare are ignored when reading.
// A stored element of the wrong kind throws `RecordFormatError` naming the field.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class RecordFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace record_fields {

using Json = nlohmann::json;
/// A list of rows of untyped values (slides, offers, packs).
using Rows = std::vector<std::vector<Json>>;

void Write(Json& document, const char* name, int value);
void Write(Json& document, const char* name, std::int64_t value);
void Write(Json& document, const char* name, const std::optional<std::string>& value);
void Write(Json& document, const char* name, const std::vector<int>& value);
void Write(Json& document, const char* name, const std::optional<Rows>& value);

void Read(const Json& document, const char* name, int& value);
void Read(const Json& document, const char* name, std::int64_t& value);
void Read(const Json& document, const char* name, std::optional<std::string>& value);
void Read(const Json& document, const char* name, std::vector<int>& value);
void Read(const Json& document, const char* name, std::optional<Rows>& value);

/// The element a stored document must be to be read as a record.
void RequireObject(const Json& document, const char* record);

}  // namespace record_fields
