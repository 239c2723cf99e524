/*
 * Splits text at a separator and joins it again without any escaping, so a separator inside a
 * field would come back as two fields; the last two functions find or remove such characters
 * beforehand.
 */
#include "protocol/fields.h"

namespace protocol {

// Empty fields are kept: "a,,b" gives "a", "", "b", and empty text gives one empty field.
std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, end - start));
        // After a trailing separator this equals text.size(), where substr still yields an empty
        // last field.
        start = end + 1;
    }
}

// The result points into the caller's text, which must outlive it.
std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// An empty list and a single empty field both give empty text, so splitting cannot tell them
// apart.
std::string JoinFields(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        text += fields[i];
    }
    return text;
}

std::string JoinNumbers(const std::vector<int>& numbers, char separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += separator;
        text += std::to_string(numbers[i]);
    }
    return text;
}

namespace {
constexpr std::string_view kSeparators = ",|$;";
}  // namespace

bool HoldsSeparator(std::string_view text) {
    return text.find_first_of(kSeparators) != std::string_view::npos;
}

// Characters are dropped, not replaced: "a,b|c" becomes "abc".
std::string WithoutSeparators(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (kSeparators.find(c) == std::string_view::npos)
            out.push_back(c);
    }
    return out;
}

}  // namespace protocol
