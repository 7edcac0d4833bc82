/*
 * Formats a boxed date-time as time, comma and date, using two cultures.
 */
#include "app/converters/DateTimeToStringConvertor.h"

#include "platform/globalization/CultureInfo.h"

namespace Zandrell::Converters {

Platform::Object DateTimeToStringConvertor::Convert(const Platform::Object& value, const std::string&,
                                                    const Platform::Object&, const std::string&) const
{
    using Platform::Globalization::CultureInfo;
    if (!value.Is<Platform::DateTime>()) {
        return std::string();
    }
    const auto& stamp = value.As<Platform::DateTime>();
    // Some cultures have no AM/PM text, without which a 12-hour time is ambiguous; the invariant
    // culture always has it. The month name follows the user's culture.
    return stamp.ToString("hh:mm tt", CultureInfo::InvariantCulture()) + ", " +
           stamp.ToString("dd MMMM yyyy", CultureInfo::CurrentCulture());
}

} // namespace Zandrell::Converters
