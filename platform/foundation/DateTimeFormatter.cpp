#include "platform/foundation/DateTimeFormatter.h"

#include "platform/foundation/CivilTime.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/DateTimePattern.h"
#include "platform/globalization/CultureInfo.h"

#include <cstdint>
#include <vector>

namespace Platform::Detail {

namespace {

using Globalization::CultureInfo;
using Token = DateTimePattern::Token;

constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;

// Offset from UTC of a date-time for the 'z' and 'K' specifiers.
std::int64_t OffsetTicks(const DateTime& time)
{
    if (time.Kind() == DateTimeKind::Utc) {
        return 0;
    }
    return time.Ticks() - time.ToUniversalTime().Ticks();
}

bool HasDayNumber(const std::vector<Token>& tokens)
{
    for (const Token& token : tokens) {
        if (token.IsField('d') && token.count <= 2) {
            return true;
        }
    }
    return false;
}

void AppendNumber(std::string& out, std::int64_t value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int count)
{
    out += offsetTicks < 0 ? '-' : '+';
    const std::int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    const std::int64_t hours = magnitude / TicksPerHour;
    AppendNumber(out, hours, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, magnitude / TicksPerMinute % 60, 2);
    }
}

} // namespace

std::string DateTimeFormatter::Format(const DateTime& time, std::string_view format, const CultureInfo& culture)
{
    const DateTimePattern pattern = DateTimePattern::FromFormat(format, culture);
    const std::vector<Token>& tokens = pattern.Tokens();
    const auto& info = culture.DateTimeFormatInfo();
    const CivilTime civil = CivilTime::FromTicks(time.Ticks());
    const bool genitive = HasDayNumber(tokens);
    std::string out;
    for (const Token& token : tokens) {
        const int count = token.count;
        switch (token.field) {
        case 0:
            out += token.literal;
            break;
        case 'd':
            if (count <= 2) {
                AppendNumber(out, civil.day, count);
            } else {
                const auto weekday = static_cast<std::size_t>(time.DayOfWeek());
                out += count == 3 ? info.AbbreviatedDayNames[weekday] : info.DayNames[weekday];
            }
            break;
        case 'M':
            if (count <= 2) {
                AppendNumber(out, civil.month, count);
            } else {
                const auto index = static_cast<std::size_t>(civil.month - 1);
                out += count == 3 ? info.AbbreviatedMonthNames[index]
                                  : (genitive ? info.MonthGenitiveNames[index] : info.MonthNames[index]);
            }
            break;
        case 'y':
            AppendNumber(out, count <= 2 ? civil.year % 100 : civil.year, count);
            break;
        case 'h':
            AppendNumber(out, civil.hour % 12 == 0 ? 12 : civil.hour % 12, count == 1 ? 1 : 2);
            break;
        case 'H':
            AppendNumber(out, civil.hour, count == 1 ? 1 : 2);
            break;
        case 'm':
            AppendNumber(out, civil.minute, count == 1 ? 1 : 2);
            break;
        case 's':
            AppendNumber(out, civil.second, count == 1 ? 1 : 2);
            break;
        case 'f':
        case 'F': {
            std::string digits;
            AppendNumber(digits, civil.fraction / DateTimePattern::FractionUnitTicks(count), count);
            if (token.field == 'F') {
                while (!digits.empty() && digits.back() == '0') {
                    digits.pop_back();
                }
                if (digits.empty() && !out.empty() && out.back() == '.') {
                    out.pop_back(); // no dangling decimal point before an empty fraction
                }
            }
            out += digits;
            break;
        }
        case 't': {
            const std::string& designator = civil.hour < 12 ? info.AMDesignator : info.PMDesignator;
            out += count == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
            break;
        }
        case 'K':
            if (time.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (time.Kind() == DateTimeKind::Local) {
                AppendOffset(out, OffsetTicks(time), 3);
            }
            break;
        case 'z':
            AppendOffset(out, OffsetTicks(time), count);
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace Platform::Detail
