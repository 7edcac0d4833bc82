/*
 * Rearranges the digits of a boxed integer date by their position, without checking that the date
 * exists.
 */
#include "app/converters/IntDateToStringDateConvertor.h"

#include "platform/globalization/CultureInfo.h"

#include <cstdint>

namespace Zandrell::Converters {

Platform::Object IntDateToStringDateConvertor::Convert(const Platform::Object& value, const std::string&,
                                                       const Platform::Object&, const std::string&) const
{
    if (!value.Is<std::int32_t>()) {
        return std::string();
    }
    const std::string digits =
        Platform::Globalization::CultureInfo::CurrentCulture().FormatInteger(value.As<std::int32_t>());
    // The slices below need eight characters, and substr throws when it starts past the end.
    // 20261209 gives "09", "12" and "2026", hence "09/12/2026".
    if (digits.size() < 8) {
        return std::string();
    }
    return digits.substr(6, 2) + "/" + digits.substr(4, 2) + "/" + digits.substr(0, 4);
}

} // namespace Zandrell::Converters
