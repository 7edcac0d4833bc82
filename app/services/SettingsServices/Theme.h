#pragma once

#include "shared/helpers/EnumNames.h"

namespace Zandrell::Services::SettingsServices {

// Colour theme; stored by member name.
enum class Theme { Light = 0, Dark = 1, Black = 2 };

} // namespace Zandrell::Services::SettingsServices

template <>
struct Shared::Helpers::EnumNames<Zandrell::Services::SettingsServices::Theme> {
    static constexpr std::array<std::string_view, 3> Names{"Light", "Dark", "Black"};
};
