#pragma once

#include "app/converters/OneWayConverter.h"

namespace Zandrell::Converters {

// A share in percent as a whole number cut toward zero, as "87%"; "0%" for no number.
class DoubleToPercentStringConvertors : public OneWayConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
