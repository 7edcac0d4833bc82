#pragma once

#include "framework/settings/SettingsConverter.h"
#include "shared/helpers/EnumNames.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Zandrell::Services::SettingsServices {

// The stored form of an enumeration setting: a JSON string of the member's name as declared.
// A name that is no member in exactly that letter case reads as Default; JSON that is not a
// string does not convert and throws.
template <class E, E Default>
struct MemberNameConverter {
    static nlohmann::json ToJson(E value) { return Shared::Helpers::EnumToName(value); }
    static E FromJson(const nlohmann::json& json)
    {
        return Shared::Helpers::EnumFromName<E>(Framework::Settings::SettingsConverter<std::string>::FromJson(json))
            .value_or(Default);
    }
};

} // namespace Zandrell::Services::SettingsServices
