#pragma once

#include "platform/foundation/Object.h"

#include <string>

namespace Framework::Data {

// Turns a bound source value into what a view shows, and back for two-way bindings. The target
// type is named by text; an empty value means null.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;

    virtual Platform::Object Convert(const Platform::Object& value, const std::string& targetType,
                                     const Platform::Object& parameter, const std::string& language) const = 0;
    virtual Platform::Object ConvertBack(const Platform::Object& value, const std::string& targetType,
                                         const Platform::Object& parameter, const std::string& language) const = 0;

protected:
    IValueConverter() = default;
    IValueConverter(const IValueConverter&) = default;
    IValueConverter& operator=(const IValueConverter&) = default;
};

} // namespace Framework::Data
