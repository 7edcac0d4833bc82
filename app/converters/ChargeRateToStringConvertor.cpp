/*
 * Turns a boxed rate into display text, rounding first and judging the rounded value.
 */
#include "app/converters/ChargeRateToStringConvertor.h"

#include "app/converters/BoxedNumber.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/helpers/Rounding.h"

#include <cmath>

namespace Zandrell::Converters {

Platform::Object ChargeRateToStringConvertor::Convert(const Platform::Object& value, const std::string&,
                                                      const Platform::Object&, const std::string&) const
{
    const auto rate = BoxedNumber::Read(value);
    if (!rate) {
        return "...";
    }
    // Rounding precedes the zero test, so 0.04 shows as "..." and not as a zero rate.
    const double rounded = Shared::Helpers::Rounding::Round(*rate, 1);
    // No full-charge capacity gives an infinite rate: that is no rate to show, like 0.
    if (rounded == 0 || !std::isfinite(rounded)) {
        return "...";
    }
    // The current culture chooses the decimal separator.
    return Platform::Globalization::CultureInfo::CurrentCulture().FormatDouble(rounded) + "%";
}

} // namespace Zandrell::Converters
