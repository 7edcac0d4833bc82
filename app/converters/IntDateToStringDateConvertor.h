#pragma once

#include "app/converters/OneWayConverter.h"

namespace Zandrell::Converters {

// A yyyyMMdd date as "dd/MM/yyyy". Empty text for null, a value that is not a 32-bit integer, or fewer than eight
// digits.
class IntDateToStringDateConvertor : public OneWayConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
