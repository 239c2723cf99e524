/*
 * Writes and reads single JSON elements for the record lists, with a Write and a Read overload per
 * member type. A read looks the element up through Element, which treats missing and null alike,
 * then checks its type and converts it. When there is no element, numbers and int lists keep their
 * value, while optional texts and rows are reset. A mismatch ends in Fail, whose RecordFormatError
 * names the field but not its value.
 */
#include "server/models/record_fields.h"

#include <cmath>
#include <limits>

namespace record_fields {
namespace {

[[noreturn]] void Fail(const char* name, const char* what) {
    throw RecordFormatError(std::string("stored field '") + name + "' " + what);
}

// The element, or nullptr when it is missing or null.
const Json* Element(const Json& document, const char* name) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null())
        return nullptr;
    // The pointer refers into document, so it is valid only while that is alive and unchanged.
    return &*found;
}

template <class Integer>
Integer ToInteger(const Json& element, const char* name) {
    constexpr auto lowest = std::numeric_limits<Integer>::min();
    constexpr auto highest = std::numeric_limits<Integer>::max();
    // This test must come first: is_number_integer is also true for unsigned values, and one above
    // the int64 range would wrap when fetched as signed. For int, 2147483648 exceeds highest and
    // fails here.
    if (element.is_number_unsigned()) {
        const auto number = element.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest))
            Fail(name, "is out of range");
        return static_cast<Integer>(number);
    }
    if (element.is_number_integer()) {
        const auto number = element.get<std::int64_t>();
        if (number < lowest || number > highest)
            Fail(name, "is out of range");
        return static_cast<Integer>(number);
    }
    // Whole floats are accepted: 5.0 becomes 5, while 5.5 differs from its truncated value and
    // fails. lowest is converted to double before it is negated, because -lowest would overflow as
    // an integer.
    if (element.is_number_float()) {
        const double number = element.get<double>();
        // The upper test is strict: highest + 1 is exactly representable, highest may not be.
        if (!std::isfinite(number) || number != std::trunc(number) ||
            number < static_cast<double>(lowest) || number >= -static_cast<double>(lowest))
            Fail(name, "is not a whole number in range");
        return static_cast<Integer>(number);
    }
    // Booleans end here too, since nlohmann::json does not count them as numbers.
    Fail(name, "is not a number");
}

}  // namespace

void Write(Json& document, const char* name, int value) {
    document[name] = value;
}

void Write(Json& document, const char* name, std::int64_t value) {
    document[name] = value;
}

void Write(Json& document, const char* name, const std::optional<std::string>& value) {
    // An absent text is written as null, so the key is still present in the document.
    document[name] = value ? Json(*value) : Json(nullptr);
}

void Write(Json& document, const char* name, const std::vector<int>& value) {
    document[name] = value;
}

void Write(Json& document, const char* name, const std::optional<Rows>& value) {
    document[name] = value ? Json(*value) : Json(nullptr);
}

void Read(const Json& document, const char* name, int& value) {
    if (const Json* element = Element(document, name))
        value = ToInteger<int>(*element, name);
}

void Read(const Json& document, const char* name, std::int64_t& value) {
    if (const Json* element = Element(document, name))
        value = ToInteger<std::int64_t>(*element, name);
}

void Read(const Json& document, const char* name, std::optional<std::string>& value) {
    const Json* element = Element(document, name);
    if (element == nullptr) {
        value.reset();
        return;
    }
    if (!element->is_string())
        Fail(name, "is not a text");
    value = element->get<std::string>();
}

void Read(const Json& document, const char* name, std::vector<int>& value) {
    const Json* element = Element(document, name);
    if (element == nullptr)
        return;
    if (!element->is_array())
        Fail(name, "is not a list");
    // Filled apart from value, so a failing item leaves the old list untouched. A null item, as in
    // [1, null], fails in ToInteger; only a null in place of the whole list counts as missing.
    std::vector<int> numbers;
    numbers.reserve(element->size());
    for (const Json& item : *element)
        numbers.push_back(ToInteger<int>(item, name));
    value = std::move(numbers);
}

void Read(const Json& document, const char* name, std::optional<Rows>& value) {
    const Json* element = Element(document, name);
    if (element == nullptr) {
        value.reset();
        return;
    }
    if (!element->is_array())
        Fail(name, "is not a list of rows");
    Rows rows;
    for (const Json& row : *element) {
        if (!row.is_array())
            Fail(name, "holds a row that is not a list");
        // Row lengths are not compared, and an empty row is kept as an empty row.
        rows.emplace_back(row.begin(), row.end());
    }
    value = std::move(rows);
}

void RequireObject(const Json& document, const char* record) {
    // find gives end() on anything but an object, so without this check an array or a number would
    // read as a record with all its elements missing.
    if (!document.is_object())
        throw RecordFormatError(std::string("a stored ") + record + " is not a document");
}

}  // namespace record_fields
