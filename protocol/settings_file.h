// Reading a JSON settings file: the one way every role reads its settings.
//
// A key that is absent or null keeps the field's default, unknown keys are
// ignored, and a key of the wrong type or range is an error that names the key,
// never its value (which may be a secret).
#pragma once

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace protocol::settings {

/// The whole file as text, or nothing with `error` set.
std::optional<std::string> ReadFile(const std::string& path, std::string& error);

/// The settings object of a JSON text, or nothing with `error` set.
std::optional<nlohmann::json> ParseObject(const std::string& jsonText, std::string& error);

/// Replaces `field` with the variable's value when the variable is set and not empty.
void OverrideFromEnvironment(const char* variable, std::string& field);

/// Reads one key into a bool, a text or an integer field.
template <class T>
bool Read(const nlohmann::json& object, const char* key, T& field, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            error = std::string("setting \"") + key + "\" must be true or false";
            return false;
        }
        field = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) {
            error = std::string("setting \"") + key + "\" must be a text";
            return false;
        }
        field = it->template get<std::string>();
    } else {
        static_assert(std::is_integral_v<T>, "settings are booleans, texts or whole numbers");
        if (!it->is_number_integer()) {
            error = std::string("setting \"") + key + "\" must be a whole number";
            return false;
        }
        const auto value = it->template get<long long>();
        if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
            value > static_cast<long long>(std::numeric_limits<T>::max())) {
            error = std::string("setting \"") + key + "\" is out of range";
            return false;
        }
        field = static_cast<T>(value);
    }
    return true;
}

}  // namespace protocol::settings
