#include "protocol/envelope.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "protocol/fixed_string.h"

namespace protocol {
namespace {

using Json = nlohmann::json;

template <typename Integer>
void AppendDecimal(std::string& out, Integer value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Standard JSON escapes for the three things a JSON string cannot hold raw; every
// other byte, Persian letters included, is copied as it stands.
bool NeedsEscape(char ch) {
    return ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20U;
}

void AppendDataText(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    std::size_t from = 0;
    while (from < text.size()) {
        // The run up to the next character that needs an escape goes in one copy.
        std::size_t to = from;
        while (to < text.size() && !NeedsEscape(text[to]))
            ++to;
        out.append(text.data() + from, to - from);
        if (to == text.size())
            break;
        const char ch = text[to];
        from = to + 1;
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20U) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0x0FU];
                } else {
                    out += ch;
                }
        }
    }
}

// The value of an integer member, when it is a JSON integer within [low, high].
// Floats (1.0, 1e2) are not integers here, and nothing in this reads a wrong type.
std::optional<std::int64_t> IntegerWithin(const Json& value, std::int64_t low, std::int64_t high) {
    if (const auto* negative = value.get_ptr<const Json::number_integer_t*>()) {
        if (*negative < low || *negative > high) {
            return std::nullopt;
        }
        return *negative;
    }
    if (const auto* positive = value.get_ptr<const Json::number_unsigned_t*>()) {
        if (*positive > static_cast<std::uint64_t>(high) ||
            static_cast<std::int64_t>(*positive) < low) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(*positive);
    }
    return std::nullopt;
}

}  // namespace

std::string WriteEnvelope(const Net_Message& message) {
    std::string out;
    out.reserve(40 + (message.data ? message.data->size() : 0));
    out += "{\"oprator\":";
    AppendDecimal(out, message.oprator);
    out += ",\"handler\":";
    AppendDecimal(out, static_cast<unsigned>(message.handler));
    out += ",\"data\":";
    if (message.data) {
        out += '"';
        AppendDataText(out, *message.data);
        out += '"';
    } else {
        out += "null";
    }
    out += '}';
    return out;
}

namespace {

// Reads a JSON integer written as WriteEnvelope writes one (no leading zeros) at the
// front of `text`, within [low, high]; nothing for any other spelling.
std::optional<std::int64_t> TakeCanonicalInteger(std::string_view& text, std::int64_t low,
                                                 std::int64_t high) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= sign || text[sign] < '0' || text[sign] > '9')
        return std::nullopt;
    if (text[sign] == '0' && text.size() > sign + 1 && text[sign + 1] >= '0' &&
        text[sign + 1] <= '9')
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < low || value > high)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The envelope in exactly the shape WriteEnvelope writes, with a data text that needs
// no unescaping: read with one copy of the data text. Nothing for any other text,
// which then goes through the full JSON parser.
std::optional<Net_Message> ReadCanonical(std::string_view text) {
    Net_Message message;
    if (!TakePrefix(text, R"({"oprator":)"))
        return std::nullopt;
    const auto oprator = TakeCanonicalInteger(text, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    if (!oprator || !TakePrefix(text, R"(,"handler":)") || text.starts_with('-'))
        return std::nullopt;
    const auto handler = TakeCanonicalInteger(text, 0, 255);
    if (!handler || !TakePrefix(text, R"(,"data":)"))
        return std::nullopt;
    message.oprator = static_cast<std::int32_t>(*oprator);
    message.handler = static_cast<std::uint8_t>(*handler);
    if (text == "null}")
        return message;
    if (!TakePrefix(text, "\"") || text.size() < 2 || !text.ends_with("\"}"))
        return std::nullopt;
    const std::string_view data = text.substr(0, text.size() - 2);
    for (const char ch : data) {
        if (NeedsEscape(ch))
            return std::nullopt;
    }
    if (!IsValidUtf8(data))
        return std::nullopt;
    message.data = std::string(data);
    return message;
}

}  // namespace

std::optional<Net_Message> ReadEnvelope(std::string_view text) {
    if (auto canonical = ReadCanonical(text))
        return canonical;
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        return std::nullopt;  // also a parse failure, which reads as "discarded"
    }
    Net_Message message;
    if (const auto found = root.find("oprator"); found != root.end()) {
        const auto value = IntegerWithin(*found, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max());
        if (!value) {
            return std::nullopt;
        }
        message.oprator = static_cast<std::int32_t>(*value);
    }
    if (const auto found = root.find("handler"); found != root.end()) {
        const auto value = IntegerWithin(*found, 0, 255);
        if (!value) {
            return std::nullopt;
        }
        message.handler = static_cast<std::uint8_t>(*value);
    }
    if (const auto found = root.find("data"); found != root.end()) {
        if (const auto* data = found->get_ptr<const Json::string_t*>()) {
            message.data = *data;
        } else if (!found->is_null()) {
            return std::nullopt;
        }
    }
    return message;
}

}  // namespace protocol
