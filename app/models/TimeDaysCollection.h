/*
 * Pairs three consecutive enum values with a table of their names.
 */
#pragma once

#include "shared/helpers/EnumNames.h"

namespace Zandrell::Models {

// Period of the graph page.
enum class TimeDaysCollection { Today = 0, Since24Hours = 1, Since72Hours = 2 };

} // namespace Zandrell::Models

template <>
struct Shared::Helpers::EnumNames<Zandrell::Models::TimeDaysCollection> {
    // Ordered by enum value: Since72Hours = 2 is Names[2].
    static constexpr std::array<std::string_view, 3> Names{"Today", "Since24Hours", "Since72Hours"};
};
