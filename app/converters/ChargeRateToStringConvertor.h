#pragma once

#include "app/converters/OneWayConverter.h"

namespace Zandrell::Converters {

// A rate in percent per hour with one decimal, as "12.5%"; "..." for no number or one that rounds to 0.
class ChargeRateToStringConvertor : public OneWayConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
