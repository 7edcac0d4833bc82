#pragma once

#include "framework/data/IValueConverter.h"

namespace Zandrell::Converters {

// A converter for one-way bindings: writing back always fails.
class OneWayConverter : public Framework::Data::IValueConverter {
public:
    // Throws NotImplementedError.
    Platform::Object ConvertBack(const Platform::Object& value, const std::string& targetType,
                                 const Platform::Object& parameter, const std::string& language) const final;
};

} // namespace Zandrell::Converters
