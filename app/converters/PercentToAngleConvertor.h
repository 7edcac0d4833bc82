#pragma once

#include "app/converters/OneWayConverter.h"

namespace Zandrell::Converters {

// The ring angle of a percentage as a boxed double. No number gives the boxed 32-bit integer 0, not a double.
class PercentToAngleConvertor : public OneWayConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
