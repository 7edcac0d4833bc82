#pragma once

#include "platform/foundation/Object.h"

#include <cstdint>
#include <optional>

namespace Zandrell::Converters {

// Reads the numbers that the converters accept: a boxed double or a boxed 32-bit integer, and
// no other kind (not a text, nor a 64-bit integer).
class BoxedNumber {
public:
    BoxedNumber() = delete;

    // The double, else the integer widened; nothing for any other value.
    static std::optional<double> Read(const Platform::Object& value);
    // A double cut toward zero (not-a-number as 0, beyond the range as the nearest limit), an
    // integer unchanged; nothing for any other value.
    static std::optional<std::int32_t> ReadWhole(const Platform::Object& value);
};

} // namespace Zandrell::Converters
