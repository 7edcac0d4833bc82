#pragma once

#include "app/converters/OneWayConverter.h"

namespace Zandrell::Converters {

// A date-time as "03:05 PM, 09 December 2026": the time always in the invariant culture, the date in the current one.
// Empty text for null or a value that is not a date-time.
class DateTimeToStringConvertor : public OneWayConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
