#pragma once

#include <string>
#include <string_view>

namespace Platform {
class DateTime;
namespace Globalization {
class CultureInfo;
}
} // namespace Platform

namespace Platform::Detail {

// Writes a date-time in a custom or standard format (see DateTime::ToString).
class DateTimeFormatter {
public:
    static std::string Format(const DateTime& time, std::string_view format, const Globalization::CultureInfo& culture);
};

} // namespace Platform::Detail
