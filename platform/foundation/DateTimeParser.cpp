#include "platform/foundation/DateTimeParser.h"

#include "platform/foundation/AsciiText.h"
#include "platform/foundation/CivilTime.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/DateTimePattern.h"
#include "platform/globalization/CultureInfo.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace Platform::Detail {

namespace {

using Globalization::CultureInfo;
using Text = AsciiText;
using Token = DateTimePattern::Token;

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;

bool ReadDigits(std::string_view& text, int minDigits, int maxDigits, int& value, int* digitCount = nullptr)
{
    int count = 0;
    value = 0;
    while (count < maxDigits && count < static_cast<int>(text.size()) && Text::IsDigit(text[count])) {
        // A number this large fits no field; a long run of "y" in the format would overflow.
        if (value > (std::numeric_limits<int>::max() - 9) / 10) {
            return false;
        }
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < minDigits) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
    if (digitCount) {
        *digitCount = count;
    }
    return true;
}

// Index of the longest name that starts the text, or -1.
template <std::size_t N>
int ReadName(std::string_view& text, const std::array<std::string, N>& names,
             const std::array<std::string, N>* alternatives = nullptr)
{
    int found = -1;
    std::size_t length = 0;
    for (const auto* list : {&names, alternatives}) {
        if (!list) {
            continue;
        }
        for (std::size_t i = 0; i < N; ++i) {
            const std::string& name = (*list)[i];
            if (name.size() > length && Text::StartsWithIgnoreCase(text, name)) {
                found = static_cast<int>(i);
                length = name.size();
            }
        }
    }
    text.remove_prefix(length);
    return found;
}

struct Fields {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    std::int64_t fraction = -1;
    int dayOfWeek = -1;
    int designator = -1; // 0 AM, 1 PM
    bool utc = false;
    std::optional<std::int64_t> offsetTicks;
};

// A field read twice must agree with itself.
template <class T>
bool Store(T& slot, T value)
{
    if (slot != -1 && slot != value) {
        return false;
    }
    slot = value;
    return true;
}

int FourDigitYear(int twoDigitYear)
{
    return twoDigitYear <= 29 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

bool ReadOffset(std::string_view& text, int count, std::int64_t& offsetTicks)
{
    if (text.empty() || (text.front() != '+' && text.front() != '-')) {
        return false;
    }
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, count == 1 ? 1 : 2, 2, hours)) {
        return false;
    }
    if (count >= 3) {
        if (!text.empty() && text.front() == ':') {
            text.remove_prefix(1);
        }
        if (!ReadDigits(text, 2, 2, minutes)) {
            return false;
        }
    }
    if (hours > 14 || minutes > 59) {
        return false;
    }
    offsetTicks = (hours * TicksPerHour + minutes * TicksPerMinute) * (negative ? -1 : 1);
    return true;
}

bool ReadField(std::string_view& text, const Token& token, const CultureInfo& culture, bool lenient, Fields& fields)
{
    const auto& info = culture.DateTimeFormatInfo();
    const int count = token.count;
    // A lenient read takes one or two digits wherever the pattern has a number of up to two.
    const int minDigits = (lenient || count == 1) ? 1 : 2;
    int value = 0;
    switch (token.field) {
    case 'd':
        if (count <= 2) {
            return ReadDigits(text, minDigits, 2, value) && Store(fields.day, value);
        }
        value = ReadName(text, count == 3 ? info.AbbreviatedDayNames : info.DayNames);
        return value >= 0 && Store(fields.dayOfWeek, value);
    case 'M':
        if (count <= 2) {
            return ReadDigits(text, minDigits, 2, value) && Store(fields.month, value);
        }
        value = count == 3 ? ReadName(text, info.AbbreviatedMonthNames)
                           : ReadName(text, info.MonthNames, &info.MonthGenitiveNames);
        return value >= 0 && Store(fields.month, value + 1);
    case 'y':
        if (count <= 2) {
            return ReadDigits(text, count, 2, value) && Store(fields.year, FourDigitYear(value));
        }
        return ReadDigits(text, count, count, value) && Store(fields.year, value);
    case 'h':
    case 'H':
        return ReadDigits(text, minDigits, 2, value) && Store(fields.hour, value);
    case 'm':
        return ReadDigits(text, minDigits, 2, value) && Store(fields.minute, value);
    case 's':
        return ReadDigits(text, minDigits, 2, value) && Store(fields.second, value);
    case 'f':
    case 'F': {
        int digits = 0;
        if (!ReadDigits(text, token.field == 'f' ? count : 0, count, value, &digits)) {
            return false;
        }
        return Store(fields.fraction, value * DateTimePattern::FractionUnitTicks(digits));
    }
    case 't': {
        const std::string& am = info.AMDesignator;
        const std::string& pm = info.PMDesignator;
        const std::string_view amText = count == 1 ? std::string_view(am).substr(0, 1) : std::string_view(am);
        const std::string_view pmText = count == 1 ? std::string_view(pm).substr(0, 1) : std::string_view(pm);
        if (!amText.empty() && Text::StartsWithIgnoreCase(text, amText)) {
            text.remove_prefix(amText.size());
            return Store(fields.designator, 0);
        }
        if (!pmText.empty() && Text::StartsWithIgnoreCase(text, pmText)) {
            text.remove_prefix(pmText.size());
            return Store(fields.designator, 1);
        }
        return false;
    }
    case 'K':
        if (!text.empty() && text.front() == 'Z') {
            text.remove_prefix(1);
            fields.utc = true;
            return true;
        }
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            std::int64_t offset = 0;
            if (!ReadOffset(text, 3, offset)) {
                return false;
            }
            fields.offsetTicks = offset;
        }
        return true; // the zone is optional
    case 'z': {
        std::int64_t offset = 0;
        if (!ReadOffset(text, count, offset)) {
            return false;
        }
        fields.offsetTicks = offset;
        return true;
    }
    default:
        return false;
    }
}

bool IsBlank(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!Text::IsWhite(c)) {
            return false;
        }
    }
    return true;
}

std::size_t SkipWhite(std::string_view& text)
{
    std::size_t count = 0;
    while (!text.empty() && Text::IsWhite(text.front())) {
        text.remove_prefix(1);
        ++count;
    }
    return count;
}

// Reads the text against the tokens. Leniently, blanks may be any white space, numbers have one
// or two digits, and the seconds and the AM/PM designator may be missing.
bool ReadTokens(std::string_view& text, const std::vector<Token>& tokens, const CultureInfo& culture, bool lenient,
                Fields& fields)
{
    const std::string& timeSeparator = culture.DateTimeFormatInfo().TimeSeparator;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        const Token* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        if (token.field != 0) {
            if (!ReadField(text, token, culture, lenient, fields) && !(lenient && token.IsField('t'))) {
                return false;
            }
            continue;
        }
        const bool present = text.substr(0, token.literal.size()) == token.literal;
        if (!present && token.literal == "." && next && next->IsField('F')) {
            ++i; // a fraction of zero may leave out its decimal point
            continue;
        }
        if (lenient && IsBlank(token.literal)) {
            if (SkipWhite(text) == 0) {
                if (next && next->IsField('t')) {
                    ++i;
                    continue;
                }
                return false;
            }
            continue;
        }
        if (lenient && !present && token.literal == timeSeparator && next && next->IsField('s')) {
            ++i;
            continue;
        }
        if (!present) {
            return false;
        }
        text.remove_prefix(token.literal.size());
    }
    return true;
}

std::optional<DateTime> Build(Fields fields)
{
    if (fields.year == -1 || fields.month == -1 || fields.day == -1) {
        if (fields.year == -1 && fields.month == -1 && fields.day == -1) {
            const DateTime today = DateTime::Now();
            fields.year = today.Year();
            fields.month = today.Month();
            fields.day = today.Day();
        } else {
            if (fields.year == -1) {
                fields.year = DateTime::Now().Year();
            }
            fields.month = fields.month == -1 ? 1 : fields.month;
            fields.day = fields.day == -1 ? 1 : fields.day;
        }
    }
    int hour = fields.hour == -1 ? 0 : fields.hour;
    if (fields.designator == 0) {
        if (hour > 12) {
            return std::nullopt;
        }
        hour = hour == 12 ? 0 : hour;
    } else if (fields.designator == 1) {
        if (hour > 23) {
            return std::nullopt;
        }
        hour = hour < 12 ? hour + 12 : hour;
    }
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
        fields.day > DateTime::DaysInMonth(fields.year, fields.month) || hour > 23 || fields.minute > 59 ||
        fields.second > 59) {
        return std::nullopt;
    }
    std::int64_t ticks = CivilTime::MidnightTicks(fields.year, fields.month, fields.day) + hour * TicksPerHour +
                         (fields.minute == -1 ? 0 : fields.minute) * TicksPerMinute +
                         (fields.second == -1 ? 0 : fields.second) * TicksPerSecond +
                         (fields.fraction == -1 ? 0 : fields.fraction);
    DateTime result(ticks);
    if (fields.dayOfWeek != -1 && static_cast<int>(result.DayOfWeek()) != fields.dayOfWeek) {
        return std::nullopt;
    }
    if (fields.utc || fields.offsetTicks) {
        // Text that names its zone gives that instant as local time.
        ticks -= fields.offsetTicks.value_or(0);
        if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
            return std::nullopt;
        }
        return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    }
    return result;
}

} // namespace

std::optional<DateTime> DateTimeParser::Parse(std::string_view text, const CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    text = Text::Trim(text);
    Fields fields;
    if (!ReadTokens(text, DateTimePattern(info.ShortDatePattern, culture).Tokens(), culture, true, fields)) {
        return std::nullopt;
    }
    if (!text.empty()) {
        if (SkipWhite(text) == 0 ||
            !ReadTokens(text, DateTimePattern(info.LongTimePattern, culture).Tokens(), culture, true, fields) ||
            !text.empty()) {
            return std::nullopt;
        }
    }
    return Build(fields);
}

std::optional<DateTime> DateTimeParser::ParseExact(std::string_view text, std::string_view format,
                                                   const CultureInfo& culture)
{
    const DateTimePattern pattern = DateTimePattern::FromFormat(format, culture);
    text = Text::Trim(text);
    Fields fields;
    if (!ReadTokens(text, pattern.Tokens(), culture, false, fields) || !text.empty()) {
        return std::nullopt;
    }
    return Build(fields);
}

} // namespace Platform::Detail
