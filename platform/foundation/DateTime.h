#pragma once

#include "platform/foundation/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

namespace Globalization {
class CultureInfo;
}

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in 100-ns ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian), with a kind telling whether the ticks are UTC, local clock time or unspecified.
// Comparisons and differences look at the ticks only. Unspecified converts like local time in
// ToUniversalTime and like UTC in ToLocalTime, as the runtime this mirrors does. A local time
// made from an instant (ToLocalTime, Now) in the hour that clocks repeat remembers which of the
// two it was, so it converts back to that instant; arithmetic keeps that, WithKind drops it.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL; // 9999-12-31 23:59:59.9999999

    // 0001-01-01 00:00:00, unspecified: the zero value of a date-time.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range outside MinTicks..MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    // The current time from the process clock (Platform::Clock), so tests can inject it.
    static DateTime Now();    // local
    static DateTime UtcNow(); // UTC
    static DateTime Today();  // local midnight of Now()

    static DateTime FromSystemTime(std::chrono::system_clock::time_point utc);
    std::chrono::system_clock::time_point ToSystemTime() const; // this instant, via UTC

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    Platform::DayOfWeek DayOfWeek() const;
    DateTime Date() const; // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    // Throw std::out_of_range when the result leaves the representable range. The fractional
    // adders round to the nearest millisecond, as the runtime this mirrors does.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Conversions through the system's time zone rules (TZ honoured). Utc stays as it is in
    // ToUniversalTime, Local stays as it is in ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Custom format with the runtime's specifiers: d dd ddd dddd M MM MMM MMMM yy yyyy
    // h hh H HH m mm s ss f..fffffff F..FFFFFFF t tt K z zz zzz, ':' '/' quotes '\' and literals;
    // "d", "T", "G" alone are the short date, long time and general patterns. Throws
    // std::invalid_argument for a malformed format.
    std::string ToString(std::string_view format, const Globalization::CultureInfo& culture) const;
    // The culture's general form: short date pattern, a blank, long time pattern.
    std::string ToString(const Globalization::CultureInfo& culture) const;
    // The general form in the current culture.
    std::string ToString() const;

    // Reads a date and time written in the culture's general form, or its short date alone
    // (midnight); nothing when the text is not such a date-time. Kind is Unspecified.
    static std::optional<DateTime> Parse(std::string_view text, const Globalization::CultureInfo& culture);
    // Reads text that matches the custom format exactly (same specifiers and errors as ToString);
    // surrounding white space is allowed. Kind is Unspecified, unless the text carries a zone read
    // by K or z: then it is that instant in local time. Missing date parts default to today.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              const Globalization::CultureInfo& culture);

private:
    friend class LocalZone;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Of a repeated wall-clock time, the instant that standard time would not give.
    bool otherInstant_ = false;
};

} // namespace Platform
