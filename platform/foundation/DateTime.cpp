#include "platform/foundation/DateTime.h"

#include "platform/foundation/CivilTime.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateTimeFormatter.h"
#include "platform/foundation/DateTimeParser.h"
#include "platform/foundation/LocalZone.h"
#include "platform/foundation/ZoneRules.h"
#include "platform/globalization/CultureInfo.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace {

using Detail::CivilTime;

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;

// 1970-01-01, where time_t and the system clock count from.
constexpr std::int64_t UnixEpochTicks = 719'162 * TicksPerDay;
// The fractional adders accept less than this many milliseconds either way (10000 years).
constexpr std::int64_t MaxAddMilliseconds = 3'652'059 * 86'400'000LL;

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
    ticks_ = CivilTime::MidnightTicks(year, month, day) + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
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
    return CivilTime::FromTicks(ticks_).year;
}

int DateTime::Month() const
{
    return CivilTime::FromTicks(ticks_).month;
}

int DateTime::Day() const
{
    return CivilTime::FromTicks(ticks_).day;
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
    return CivilTime::FromTicks(ticks_).dayOfYear;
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
    return CivilTime::DaysInMonth(year, month);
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
    const CivilTime civil = CivilTime::FromTicks(ticks_);
    const int monthIndex = civil.year * 12 + (civil.month - 1) + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    if (monthIndex < 12 || year > 9999) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(CivilTime::MidnightTicks(year, month, day) + ticks_ % TicksPerDay, kind_);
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
    return Detail::DateTimeFormatter::Format(*this, format, culture);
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
    return Detail::DateTimeParser::Parse(text, culture);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             const Globalization::CultureInfo& culture)
{
    return Detail::DateTimeParser::ParseExact(text, format, culture);
}

} // namespace Platform
