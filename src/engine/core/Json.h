#pragma once

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

// Records to and from JSON, keyed by their fields' names. Slow to compile: include it in .cpp files only.
//
// Numbers, enumerations, texts, optionals, shared pointers, vectors, maps with text or integer keys and
// records with ENGINE_FIELDS are understood. Another type brings its own `void ReadJson(const Json&, T&)` and
// `Json WriteJson(const T&)`.
namespace engine {

using Json = nlohmann::ordered_json;

// Throws when the text is not JSON, or is nested deeply enough to exhaust the stack.
Json ParseJson(std::string_view text);
// Compact, with any bytes that are not UTF-8 replaced.
std::string DumpJson(const Json& json);

template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};
template <class T>
concept JsonNullable = requires(T value) {
    value.reset();
    *value;
};

// An unknown key is ignored; a missing key or a null leaves the value as it was. A value of the wrong kind
// throws, naming the field.
template <class T>
void FromJson(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                         std::is_floating_point_v<T> || std::is_same_v<T, Json>) {
        value = json.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        const double number = json.get<double>();
        using Limits = std::numeric_limits<T>;
        if (!(number >= static_cast<double>(Limits::min()) &&
              number < static_cast<double>(Limits::max()) + 1)) {
            Fail("{} is out of range", number);
        }
        value = json.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        FromJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) Fail("an object was expected");
        ForEachField(value, [&](const char* name, auto& field) {
            const auto member = json.find(name);
            try {
                if (member != json.end()) FromJson(*member, field);
            } catch (const std::exception& error) {
                Fail("{}: {}", name, error.what());
            }
        });
    } else if constexpr (JsonNullable<T>) {
        std::remove_cvref_t<decltype(*value)> inner{};
        FromJson(json, inner);
        if constexpr (requires { typename T::element_type; }) {
            value = std::make_shared<decltype(inner)>(std::move(inner));
        } else {
            value = std::move(inner);
        }
    } else if constexpr (JsonMap<T>) {
        if (!json.is_object()) Fail("an object was expected");
        value.clear();
        for (auto member = json.begin(); member != json.end(); ++member) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                FromJson(member.value(), value[member.key()]);
            } else {
                const std::optional<int> key = ParseInt(member.key());
                if (!key) Fail("the key \"{}\" is not a number", member.key());
                FromJson(member.value(), value[*key]);
            }
        }
    } else {
        if (!json.is_array()) Fail("an array was expected");
        value.clear();
        for (const Json& element : json) FromJson(element, value.emplace_back());
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (JsonNullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (JsonMap<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[fmt::format("{}", key)] = ToJson(element);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    }
}

template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    FromJson(ParseJson(text), value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

}  // namespace engine
