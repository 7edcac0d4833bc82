#pragma once

#include "app/converters/OneWayConverter.h"

namespace Zandrell::Converters {

// A duration in minutes as "< 1m", "59m", "2h 5m" or "1d 1h 5m"; "..." for no number or no whole minute.
class MinutesToTimeStringConvertor : public OneWayConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
