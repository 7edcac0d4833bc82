#pragma once

#include <optional>
#include <string_view>

namespace Platform {
class DateTime;
namespace Globalization {
class CultureInfo;
}
} // namespace Platform

namespace Platform::Detail {

// Reads date-times written in a culture's forms (see DateTime::Parse and DateTime::ParseExact).
class DateTimeParser {
public:
    static std::optional<DateTime> Parse(std::string_view text, const Globalization::CultureInfo& culture);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              const Globalization::CultureInfo& culture);
};

} // namespace Platform::Detail
