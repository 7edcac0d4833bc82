/*
 * Builds, combines, prints and parses durations held as one signed 64-bit tick count. The From
 * methods share FromUnits, which rounds to whole milliseconds, while Parse and the operators work
 * on single ticks. Results out of range throw std::overflow_error, except in Parse, which returns
 * nothing for text it cannot read or represent. Parse reads back what ToString writes, including
 * the minimum value.
 */
#include "platform/foundation/TimeSpan.h"

#include "platform/foundation/AsciiText.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Platform {

namespace {

// Division truncates toward zero, so any count within these two limits can be multiplied back into
// ticks without overflow.
constexpr std::int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Adding half a unit with the value's sign and then truncating rounds halves away from zero. For
// example, 0.0025 of a unit of 1000 ms is 2.5, becomes 3.0 and gives 3 ms; the negative gives -3
// ms.
TimeSpan FromUnits(double value, double millisecondsPerUnit)
{
    if (std::isnan(value)) {
        throw std::invalid_argument("TimeSpan does not accept a value that is not a number.");
    }
    // Away-from-zero to the nearest millisecond, then range-checked before the integer cast.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Infinities end here too. The test must precede the cast, since casting a double that does
    // not fit the integer is undefined.
    if (milliseconds > static_cast<double>(MaxMilliseconds) || milliseconds < static_cast<double>(MinMilliseconds)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// Reads minDigits..maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
                std::int64_t& value, std::size_t* digitCount = nullptr)
{
    std::size_t count = 0;
    value = 0;
    while (pos < text.size() && AsciiText::IsDigit(text[pos]) && count < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (digitCount) {
        *digitCount = count;
    }
    // A digit left over after maxDigits is a failure, not the start of the next field: with a
    // maximum of 2, "123" stops after 12 and fails on the 3.
    return count >= minDigits && (pos >= text.size() || !AsciiText::IsDigit(text[pos]));
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // Widened to 64 bits before multiplying: even the largest int day count gives about 1.9e17
    // milliseconds, so the sum cannot overflow before the range test. Parts may exceed their usual
    // range or differ in sign: 1 day and -1 hour make 23 hours.
    const std::int64_t totalMilliseconds =
        ((static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
          static_cast<std::int64_t>(minutes) * 60 + seconds) *
         1000) +
        milliseconds;
    if (totalMilliseconds > MaxMilliseconds || totalMilliseconds < MinMilliseconds) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    ticks_ = totalMilliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value)
{
    return FromUnits(value, 86'400'000.0);
}

TimeSpan TimeSpan::FromHours(double value)
{
    return FromUnits(value, 3'600'000.0);
}

TimeSpan TimeSpan::FromMinutes(double value)
{
    return FromUnits(value, 60'000.0);
}

TimeSpan TimeSpan::FromSeconds(double value)
{
    return FromUnits(value, 1'000.0);
}

TimeSpan TimeSpan::FromMilliseconds(double value)
{
    return FromUnits(value, 1.0);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    std::int64_t result = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::operator-() const
{
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    if (ticks_ == INT64_MIN) {
        throw std::overflow_error("The negation of the minimum TimeSpan is not representable.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const
{
    if (ticks_ == INT64_MIN) {
        throw std::overflow_error("The duration of the minimum TimeSpan is not representable.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const
{
    // Day count and time of day separately, so the minimum value needs no negation of its ticks.
    std::int64_t days = ticks_ / TicksPerDay;
    std::int64_t time = ticks_ % TicksPerDay;
    // Taken from the ticks, because the day count is 0 for any negative span shorter than a day.
    // Division and remainder both truncate toward zero, so days and time never have opposite
    // signs.
    const bool negative = ticks_ < 0;
    if (negative) {
        days = -days;
        time = -time;
    }
    char buffer[64];
    int length = 0;
    // The sign is written once, ahead of the first part: -90 minutes prints as "-01:30:00" and -36
    // hours as "-1.12:00:00".
    if (days != 0) {
        length = std::snprintf(buffer, sizeof buffer, "%s%lld.", negative ? "-" : "", static_cast<long long>(days));
    } else if (negative) {
        length = std::snprintf(buffer, sizeof buffer, "-");
    }
    length += std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), "%02d:%02d:%02d",
                            static_cast<int>(time / TicksPerHour), static_cast<int>(time / TicksPerMinute % 60),
                            static_cast<int>(time / TicksPerSecond % 60));
    // Padded to seven digits, because the remainder counts ticks: half a second prints as
    // ".5000000" and a single tick as ".0000001".
    if (const std::int64_t fraction = time % TicksPerSecond; fraction != 0) {
        std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), ".%07lld",
                      static_cast<long long>(fraction));
    }
    return buffer;
}

// Accepts a day count alone, or hours and minutes with optional days before them and optional
// seconds and fraction after. Without knowing what follows, the first number may be days or hours,
// so it is read before its meaning is settled.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    text = AsciiText::Trim(text);

    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) {
        ++pos;
    }
    std::int64_t first = 0;
    if (!ReadNumber(text, pos, 1, 8, first)) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    // A bare number is days: "5" is five days, not five hours.
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, 1, 2, hours)) {
                return std::nullopt;
            }
        } else {
            // Up to eight digits were allowed for this number, so the limit of 23 is enforced
            // below: "24:00" is refused, while "1.00:00" reads as one day.
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') {
            return std::nullopt;
        }
        ++pos;
        if (!ReadNumber(text, pos, 1, 2, minutes)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 1, 2, seconds)) {
                return std::nullopt;
            }
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                std::size_t digits = 0;
                if (!ReadNumber(text, pos, 1, 7, fraction, &digits)) {
                    return std::nullopt;
                }
                // Scales the digits read to ticks: "5" is multiplied by ten six times and becomes
                // 5000000, half a second.
                for (; digits < 7; ++digits) {
                    fraction *= 10;
                }
            }
        }
        // Also refuses text left over after the last field.
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) {
            return std::nullopt;
        }
    }
    // Largest magnitude is about 10.7 million days; beyond that the ticks do not fit.
    const std::int64_t maxDays = INT64_MAX / TicksPerDay;
    // Eight digits can exceed this limit, and the test keeps the product of days and ticks per day
    // below from overflowing.
    if (days > maxDays) {
        return std::nullopt;
    }
    // Accumulated with the sign so that the minimum value, one tick longer than the maximum, reads.
    const std::int64_t sign = negative ? -1 : 1;
    const std::int64_t time = hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    std::int64_t ticks = 0;
    // On the last permitted day the time of day can still carry the sum out of range, so the
    // addition is checked as well.
    if (__builtin_add_overflow(sign * days * TicksPerDay, sign * time, &ticks)) {
        return std::nullopt;
    }
    return TimeSpan(ticks);
}

} // namespace Platform
