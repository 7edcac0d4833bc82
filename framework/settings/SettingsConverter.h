#pragma once

#include "platform/foundation/TimeSpan.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace Framework::Settings {

// How a typed setting becomes JSON and back. Specialise it for a type of one's own, or pass
// a converter of the same shape to SettingsStore::Read/Write:
//   static nlohmann::json ToJson(const T& value);
//   static T FromJson(const nlohmann::json& json); // throws SettingsFormatError
// The ones here write the JSON of the value's own kind and read leniently: a bool or an
// integer also from a JSON string of its text ("True"/"false" in any case, decimal digits).
template <class T>
struct SettingsConverter;

template <>
struct SettingsConverter<bool> {
    static nlohmann::json ToJson(bool value) { return value; }
    static bool FromJson(const nlohmann::json& json);
};

template <>
struct SettingsConverter<std::int32_t> {
    static nlohmann::json ToJson(std::int32_t value) { return value; }
    static std::int32_t FromJson(const nlohmann::json& json);
};

template <>
struct SettingsConverter<std::string> {
    static nlohmann::json ToJson(const std::string& value) { return value; }
    static std::string FromJson(const nlohmann::json& json);
};

// As a JSON string of the constant form, two days being "2.00:00:00".
template <>
struct SettingsConverter<Platform::TimeSpan> {
    static nlohmann::json ToJson(Platform::TimeSpan value) { return value.ToString(); }
    static Platform::TimeSpan FromJson(const nlohmann::json& json);
};

} // namespace Framework::Settings
