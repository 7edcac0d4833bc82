/*
 * Writes bool and std::int32_t values as JSON strings, such as "True" or "-1"; another type would
 * need its own specialisation to link.
 */
#include "app/services/SettingsServices/TextConverter.h"

#include <string>

namespace Zandrell::Services::SettingsServices {

template <>
nlohmann::json TextConverter<bool>::ToJson(bool value)
{
    return value ? "True" : "False";
}

template <>
nlohmann::json TextConverter<std::int32_t>::ToJson(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace Zandrell::Services::SettingsServices
