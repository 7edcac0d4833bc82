#pragma once

#include "shared/helpers/EnumNames.h"

namespace Zandrell::Models {

// Period of the statistics page.
enum class TimeCollection { Today = 0, Weekly = 1, Overall = 2 };

} // namespace Zandrell::Models

template <>
struct Shared::Helpers::EnumNames<Zandrell::Models::TimeCollection> {
    static constexpr std::array<std::string_view, 3> Names{"Today", "Weekly", "Overall"};
};
