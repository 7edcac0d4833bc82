/*
 * Converts instants to a fixed-width UTC text and back. Parsing first tries a reader that looks
 * only at fixed character positions; whatever it declines goes to DateTime::ParseExact with the
 * same format, so a refusal there is not yet a failure. Both paths return a time marked as UTC.
 */
#include "platform/foundation/UtcStamp.h"

#include "platform/foundation/TimeSpan.h"
#include "platform/globalization/CultureInfo.h"

#include <cstddef>
#include <cstdint>

namespace Platform {

namespace {

// Positions in "yyyy-MM-ddTHH:mm:ss.fffffffZ".
constexpr std::size_t Length = 28;

// The caller must know that at + count stays within the text, as there is no bounds check here.
// After false, value holds a partial number and must not be used.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

// Nothing unless the text has the form to the character and its fields name a time there is;
// whatever else the general parser accepts (blanks around it) it reads itself.
std::optional<DateTime> ReadExactForm(std::string_view text)
{
    if (text.size() != Length || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || text[27] != 'Z') {
        return std::nullopt;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second) ||
        !Digits(text, 20, 7, fraction)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth is called, so that call gets only 1 to 12.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    const DateTime date(year, month, day, 0, 0, 0, 0, DateTimeKind::Utc);
    // Seven fraction digits are a count of ticks as they stand: ".5000000" adds 5,000,000, half of
    // TicksPerSecond.
    return DateTime(date.Ticks() + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond + fraction,
                    DateTimeKind::Utc);
}

} // namespace

std::optional<DateTime> UtcStamp::Parse(std::string_view text)
{
    if (std::optional<DateTime> exact = ReadExactForm(text)) {
        return exact;
    }
    const std::optional<DateTime> general =
        DateTime::ParseExact(text, Format, Globalization::CultureInfo::InvariantCulture());
    if (!general) {
        return std::nullopt;
    }
    return general->WithKind(DateTimeKind::Utc);
}

std::string UtcStamp::Text(const DateTime& instant)
{
    // Converted first because the form ends in Z whatever kind of time comes in.
    return instant.ToUniversalTime().ToString(Format, Globalization::CultureInfo::InvariantCulture());
}

} // namespace Platform
