/*
 * Unboxes numbers for the converters, leaving each of them to choose what an empty result means.
 */
#include "app/converters/BoxedNumber.h"

#include <cmath>
#include <limits>

namespace Zandrell::Converters {

std::optional<double> BoxedNumber::Read(const Platform::Object& value)
{
    if (value.Is<double>()) {
        return value.As<double>();
    }
    if (value.Is<std::int32_t>()) {
        return static_cast<double>(value.As<std::int32_t>());
    }
    return std::nullopt;
}

std::optional<std::int32_t> BoxedNumber::ReadWhole(const Platform::Object& value)
{
    if (value.Is<std::int32_t>()) {
        return value.As<std::int32_t>();
    }
    if (!value.Is<double>()) {
        return std::nullopt;
    }
    const double number = value.As<double>();
    // Not-a-number fails both range comparisons below and would reach the cast, whose result is
    // then undefined.
    if (std::isnan(number)) {
        return 0;
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // The limits are tested before the cast, which is undefined out of range; infinities end here
    // too. Within range, -3.7 becomes -3.
    if (number <= lowest) {
        return lowest;
    }
    if (number >= highest) {
        return highest;
    }
    return static_cast<std::int32_t>(std::trunc(number));
}

} // namespace Zandrell::Converters
