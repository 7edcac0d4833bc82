#pragma once

#include "framework/settings/SettingsConverter.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Zandrell::Services::SettingsServices {

// The stored form of the bool and integer settings: a JSON string of the value's text, "True"
// or "False", decimal digits. Earlier versions' entries must stay readable, so reading also
// takes a JSON boolean or number, and "true"/"FALSE" in any letter case.
template <class T>
struct TextConverter {
    static nlohmann::json ToJson(T value);
    static T FromJson(const nlohmann::json& json) { return Framework::Settings::SettingsConverter<T>::FromJson(json); }
};

template <>
nlohmann::json TextConverter<bool>::ToJson(bool value);
template <>
nlohmann::json TextConverter<std::int32_t>::ToJson(std::int32_t value);

} // namespace Zandrell::Services::SettingsServices
