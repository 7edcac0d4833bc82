/*
 * Shows a boxed number as a whole percentage in the current culture.
 */
#include "app/converters/DoubleToPercentStringConvertors.h"

#include "app/converters/BoxedNumber.h"
#include "platform/globalization/CultureInfo.h"

namespace Zandrell::Converters {

Platform::Object DoubleToPercentStringConvertors::Convert(const Platform::Object& value, const std::string&,
                                                          const Platform::Object&, const std::string&) const
{
    // 87.9 is cut to 87, not rounded up to 88, and a value that is no number becomes 0.
    const auto percent = BoxedNumber::ReadWhole(value).value_or(0);
    return Platform::Globalization::CultureInfo::CurrentCulture().FormatInteger(percent) + "%";
}

} // namespace Zandrell::Converters
