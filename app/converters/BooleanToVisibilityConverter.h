#pragma once

#include "framework/data/IValueConverter.h"

namespace Zandrell::Converters {

// true shows, anything else (null, false, a text) collapses; the result is a boxed Visibility.
class BooleanToVisibilityConverter : public Framework::Data::IValueConverter {
public:
    Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                             const Platform::Object& parameter, const std::string& language) const override;
    // A boxed Visible gives true, anything else false.
    Platform::Object ConvertBack(const Platform::Object& value, const std::string& targetType,
                                 const Platform::Object& parameter, const std::string& language) const override;
};

} // namespace Zandrell::Converters
