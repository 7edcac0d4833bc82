#include "platform/foundation/DateTime.h"

#include "platform/foundation/AsciiText.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/LocalZone.h"
#include "platform/foundation/ZoneRules.h"
#include "platform/globalization/CultureInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

using Globalization::CultureInfo;
using Text = AsciiText;

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;

constexpr std::int64_t DaysPerYear = 365;
constexpr std::int64_t DaysPer4Years = DaysPerYear * 4 + 1;
constexpr std::int64_t DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr std::int64_t DaysPer400Years = DaysPer100Years * 4 + 1;
// 1970-01-01, where time_t and the system clock count from.
constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;
// The fractional adders accept less than this many milliseconds either way (10000 years).
constexpr std::int64_t MaxAddMilliseconds = 3'652'059 * 86'400'000LL;

constexpr std::array<int, 13> DaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(int year)
{
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

// Ticks of midnight of a date already known to be valid.
std::int64_t DateToTicks(int year, int month, int day)
{
    const std::int64_t y = year - 1;
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TicksPerDay;
}

struct Civil {
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0; // ticks within the second
};

Civil ToCivil(std::int64_t ticks)
{
    Civil civil;
    std::int64_t n = ticks / TicksPerDay;
    const std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) {
        y100 = 3; // last day of a 400-year cycle
    }
    n -= y100 * DaysPer100Years;
    const std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / DaysPerYear;
    if (y1 == 4) {
        y1 = 3; // last day of a leap year
    }
    n -= y1 * DaysPerYear;
    civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    civil.dayOfYear = static_cast<int>(n) + 1;
    const auto& toMonth = DaysToMonth(civil.year);
    int month = 1;
    while (n >= toMonth[month]) {
        ++month;
    }
    civil.month = month;
    civil.day = static_cast<int>(n - toMonth[month - 1]) + 1;
    const std::int64_t time = ticks % TicksPerDay;
    civil.hour = static_cast<int>(time / TicksPerHour);
    civil.minute = static_cast<int>(time / TicksPerMinute % 60);
    civil.second = static_cast<int>(time / TicksPerSecond % 60);
    civil.fraction = time % TicksPerSecond;
    return civil;
}

// Offset from UTC of a date-time for the 'z' and 'K' specifiers.
std::int64_t OffsetTicks(const DateTime& time)
{
    if (time.Kind() == DateTimeKind::Utc) {
        return 0;
    }
    return time.Ticks() - time.ToUniversalTime().Ticks();
}

// --- Custom format strings ---------------------------------------------------------------------

struct Token {
    char field = 0; // 0 for a literal
    int count = 0;
    std::string literal;

    bool IsField(char c) const { return field == c; }
};

bool IsFieldChar(char c)
{
    switch (c) {
    case 'd': case 'M': case 'y': case 'h': case 'H': case 'm': case 's':
    case 'f': case 'F': case 't': case 'K': case 'z':
        return true;
    default:
        return false;
    }
}

[[noreturn]] void ThrowBadFormat(std::string_view format)
{
    throw std::invalid_argument("Invalid date-time format: \"" + std::string(format) + "\"");
}

void AddLiteral(std::vector<Token>& tokens, std::string text)
{
    Token token;
    token.literal = std::move(text);
    tokens.push_back(std::move(token));
}

std::vector<Token> Tokenize(std::string_view format, const CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (IsFieldChar(c)) {
            std::size_t end = i + 1;
            if (c != 'K') {
                while (end < format.size() && format[end] == c) {
                    ++end;
                }
            }
            const int count = static_cast<int>(end - i);
            if ((c == 'f' || c == 'F') && count > 7) {
                ThrowBadFormat(format);
            }
            tokens.push_back({c, count, {}});
            i = end;
        } else if (c == ':') {
            AddLiteral(tokens, info.TimeSeparator);
            ++i;
        } else if (c == '/') {
            AddLiteral(tokens, info.DateSeparator);
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string quoted;
            ++i;
            while (i < format.size() && format[i] != c) {
                if (format[i] == '\\') {
                    ++i;
                    if (i == format.size()) {
                        ThrowBadFormat(format);
                    }
                }
                quoted += format[i++];
            }
            if (i == format.size()) {
                ThrowBadFormat(format); // no closing quote
            }
            ++i;
            AddLiteral(tokens, std::move(quoted));
        } else if (c == '\\') {
            if (i + 1 == format.size()) {
                ThrowBadFormat(format);
            }
            AddLiteral(tokens, std::string(1, format[i + 1]));
            i += 2;
        } else if (c == '%') {
            // "%d": one specifier on its own, which would otherwise be a standard format.
            if (i + 1 == format.size() || format[i + 1] == '%') {
                ThrowBadFormat(format);
            }
            const char next = format[i + 1];
            if (IsFieldChar(next)) {
                tokens.push_back({next, 1, {}});
                i += 2;
            } else {
                ++i;
            }
        } else {
            AddLiteral(tokens, std::string(1, c));
            ++i;
        }
    }
    return tokens;
}

// Single-letter formats are the culture's standard patterns.
std::string ExpandStandardFormat(std::string_view format, const CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    if (format.empty()) {
        return info.ShortDatePattern + " " + info.LongTimePattern;
    }
    if (format.size() != 1) {
        return std::string(format);
    }
    switch (format[0]) {
    case 'd':
        return info.ShortDatePattern;
    case 'T':
        return info.LongTimePattern;
    case 'G':
        return info.ShortDatePattern + " " + info.LongTimePattern;
    default:
        ThrowBadFormat(format);
    }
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

std::int64_t PowerOfTen(int exponent)
{
    std::int64_t result = 1;
    while (exponent-- > 0) {
        result *= 10;
    }
    return result;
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

std::string Format(const DateTime& time, const std::vector<Token>& tokens, const CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    const Civil civil = ToCivil(time.Ticks());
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
            AppendNumber(digits, civil.fraction / PowerOfTen(7 - count), count);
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

// --- Reading -----------------------------------------------------------------------------------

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
        return Store(fields.fraction, value * PowerOfTen(7 - digits));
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
    std::int64_t ticks = DateToTicks(fields.year, fields.month, fields.day) + hour * TicksPerHour +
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

DateTime AddRoundedMilliseconds(const DateTime& time, double value, double millisecondsPerUnit)
{
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (!(milliseconds > -static_cast<double>(MaxAddMilliseconds) &&
          milliseconds < static_cast<double>(MaxAddMilliseconds))) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return time.AddTicks(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range(
            "Hour, Minute, Second, and Millisecond parameters describe an un-representable DateTime.");
    }
    ticks_ = DateToTicks(year, month, day) + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind)
{
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    return Clock::Current().UtcNow().WithKind(DateTimeKind::Utc);
}

DateTime DateTime::Today()
{
    return Now().Date();
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point utc)
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto ticks = std::chrono::floor<Ticks>(utc.time_since_epoch()).count();
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

std::chrono::system_clock::time_point DateTime::ToSystemTime() const
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::system_clock::time_point;
    const Ticks sinceEpoch(ToUniversalTime().Ticks() - UnixEpochTicks);
    // The system clock may count in units too fine to reach every year; saturate there.
    if (sinceEpoch > std::chrono::duration_cast<Ticks>(TimePoint::max().time_since_epoch())) {
        return TimePoint::max();
    }
    if (sinceEpoch < std::chrono::duration_cast<Ticks>(TimePoint::min().time_since_epoch())) {
        return TimePoint::min();
    }
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceEpoch));
}

int DateTime::Year() const
{
    return ToCivil(ticks_).year;
}

int DateTime::Month() const
{
    return ToCivil(ticks_).month;
}

int DateTime::Day() const
{
    return ToCivil(ticks_).day;
}

int DateTime::Hour() const
{
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}

int DateTime::Minute() const
{
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}

int DateTime::Second() const
{
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}

int DateTime::Millisecond() const
{
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}

int DateTime::DayOfYear() const
{
    return ToCivil(ticks_).dayOfYear;
}

Platform::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<Platform::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(ticks_ - ticks_ % TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(ticks_ % TicksPerDay);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("Year must be between 1 and 9999 and month between 1 and 12.");
    }
    const auto& toMonth = DaysToMonth(year);
    return toMonth[month] - toMonth[month - 1];
}

bool DateTime::IsLeapYear(int year)
{
    if (year < 1 || year > 9999) {
        throw std::out_of_range("Year must be between 1 and 9999.");
    }
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

DateTime DateTime::Add(TimeSpan span) const
{
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(ticks_, ticks, &result) || result < MinTicks || result > MaxTicks) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    DateTime moved(result, kind_);
    moved.otherInstant_ = otherInstant_;
    return moved;
}

DateTime DateTime::AddMilliseconds(double value) const
{
    return AddRoundedMilliseconds(*this, value, 1.0);
}

DateTime DateTime::AddSeconds(double value) const
{
    return AddRoundedMilliseconds(*this, value, 1'000.0);
}

DateTime DateTime::AddMinutes(double value) const
{
    return AddRoundedMilliseconds(*this, value, 60'000.0);
}

DateTime DateTime::AddHours(double value) const
{
    return AddRoundedMilliseconds(*this, value, 3'600'000.0);
}

DateTime DateTime::AddDays(double value) const
{
    return AddRoundedMilliseconds(*this, value, 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const
{
    if (months < -120'000 || months > 120'000) {
        throw std::out_of_range("Months value must be between +/-120000.");
    }
    const Civil civil = ToCivil(ticks_);
    const int monthIndex = civil.year * 12 + (civil.month - 1) + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    if (monthIndex < 12 || year > 9999) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const
{
    if (years < -10'000 || years > 10'000) {
        throw std::out_of_range("Years value must be between +/-10000.");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    ZoneRules::Reload(); // the zone may have changed since the last conversion
    return DateTime(ZoneRules::LocalToUtc(ticks_, otherInstant_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    return LocalZone().ToLocalTime(*this);
}

std::string DateTime::ToString(std::string_view format, const Globalization::CultureInfo& culture) const
{
    return Format(*this, Tokenize(ExpandStandardFormat(format, culture), culture), culture);
}

std::string DateTime::ToString(const Globalization::CultureInfo& culture) const
{
    return ToString("G", culture);
}

std::string DateTime::ToString() const
{
    return ToString(Globalization::CultureInfo::CurrentCulture());
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const Globalization::CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    text = Text::Trim(text);
    Fields fields;
    if (!ReadTokens(text, Tokenize(info.ShortDatePattern, culture), culture, true, fields)) {
        return std::nullopt;
    }
    if (!text.empty()) {
        if (SkipWhite(text) == 0 ||
            !ReadTokens(text, Tokenize(info.LongTimePattern, culture), culture, true, fields) || !text.empty()) {
            return std::nullopt;
        }
    }
    return Build(fields);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             const Globalization::CultureInfo& culture)
{
    const std::vector<Token> tokens = Tokenize(ExpandStandardFormat(format, culture), culture);
    text = Text::Trim(text);
    Fields fields;
    if (!ReadTokens(text, tokens, culture, false, fields) || !text.empty()) {
        return std::nullopt;
    }
    return Build(fields);
}

} // namespace Platform
