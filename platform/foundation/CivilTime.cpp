#include "platform/foundation/CivilTime.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/TimeSpan.h"

#include <array>

namespace Platform::Detail {

namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;

constexpr std::int64_t DaysPerYear = 365;
constexpr std::int64_t DaysPer4Years = DaysPerYear * 4 + 1;
constexpr std::int64_t DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr std::int64_t DaysPer400Years = DaysPer100Years * 4 + 1;

constexpr std::array<int, 13> DaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(int year)
{
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

} // namespace

std::int64_t CivilTime::MidnightTicks(int year, int month, int day)
{
    const std::int64_t y = year - 1;
    const std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TicksPerDay;
}

CivilTime CivilTime::FromTicks(std::int64_t ticks)
{
    CivilTime civil;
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

int CivilTime::DaysInMonth(int year, int month)
{
    const auto& toMonth = DaysToMonth(year);
    return toMonth[month] - toMonth[month - 1];
}

} // namespace Platform::Detail
