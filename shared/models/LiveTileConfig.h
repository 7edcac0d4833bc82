#pragma once

#include "shared/helpers/EnumNames.h"

namespace Shared::Models {

// Style of the live tile; stored by member name.
enum class LiveTileConfig { basic = 0, basicWithColor = 1, smily = 2, smilyWithColor = 3 };

} // namespace Shared::Models

template <>
struct Shared::Helpers::EnumNames<Shared::Models::LiveTileConfig> {
    static constexpr std::array<std::string_view, 4> Names{"basic", "basicWithColor", "smily", "smilyWithColor"};
};
