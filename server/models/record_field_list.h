// One field list per stored record, walked both to write and to read it.
//
// A record's list names each stored element once, beside the member it maps to:
//
//     constexpr auto kShopFields = std::tuple{
//         record_fields::Field{"_id", &Model_Shop::id},
//         record_fields::Field{"price", &Model_Shop::price},
//     };
//
// `WriteAll` and `ReadAll` then follow the mapping of record_fields.h field by
// field, so the two directions cannot drift apart. Beyond the plain kinds there:
//  - an enum field is stored as its underlying number and reads back as it;
//  - a list of embedded records is stored as a list of their documents; a missing
//    or null element leaves the list as it was.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

namespace record_fields {

/// One stored element: its name in the document and the member holding it.
template <class Record, class Member>
struct Field {
    const char* name;
    Member Record::*member;
};

template <class Record, class Member>
Field(const char*, Member Record::*) -> Field<Record, Member>;

template <class Enum>
requires std::is_enum_v<Enum>
void Write(Json& document, const char* name, Enum value) {
    Write(document, name, static_cast<std::underlying_type_t<Enum>>(value));
}

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Json& document, const char* name, Enum& value) {
    auto number = static_cast<std::underlying_type_t<Enum>>(value);
    Read(document, name, number);
    value = static_cast<Enum>(number);
}

template <class Embedded>
requires std::is_class_v<Embedded>
void Write(Json& document, const char* name, const std::vector<Embedded>& value) {
    Json rows = Json::array();
    for (const Embedded& item : value)
        rows.push_back(item);
    document[name] = std::move(rows);
}

template <class Embedded>
requires std::is_class_v<Embedded>
void Read(const Json& document, const char* name, std::vector<Embedded>& value) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null())
        return;
    if (!found->is_array())
        throw RecordFormatError(std::string("stored field '") + name + "' is not a list");
    std::vector<Embedded> items;
    items.reserve(found->size());
    for (const Json& item : *found)
        items.push_back(item.get<Embedded>());
    value = std::move(items);
}

/// Replaces `document` with the record's stored form.
template <class Record, class... Fields>
void WriteAll(Json& document, const Record& record, const std::tuple<Fields...>& fields) {
    document = Json::object();
    std::apply(
        [&](const auto&... field) { (Write(document, field.name, record.*field.member), ...); },
        fields);
}

/// Reads every listed field of `document` into `record`; `recordName` names the
/// record when the document is not an object at all.
template <class Record, class... Fields>
void ReadAll(const Json& document, Record& record, const std::tuple<Fields...>& fields,
             const char* recordName) {
    RequireObject(document, recordName);
    std::apply(
        [&](const auto&... field) { (Read(document, field.name, record.*field.member), ...); },
        fields);
}

}  // namespace record_fields
