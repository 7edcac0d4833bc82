/*
 * Checks DateTime as a count of 100-nanosecond ticks from 0001-01-01, from calendar fields through
 * arithmetic to time zones. The DateTimeTest cases compare fields, ticks and limits against fixed
 * tables, and out-of-range input has to surface as std::out_of_range. The DateTimeZoneTest cases
 * set TZ for the whole process through ScopedEnvironment before they convert, so the zone object
 * has to outlive the conversions it governs. Kinds get expectations of their own beside the
 * equality checks, so a result with the right ticks but the wrong kind still fails.
 */
#include "platform/foundation/DateTime.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/globalization/CultureInfo.h"

#include "support/ScopedEnvironment.h"
#include "testing/platform/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;

namespace {

// Expected tick counts are built from these two. A second is 10,000,000 ticks, so 1.5 seconds
// appears in the tables as 15'000'000.
constexpr std::int64_t Second = TimeSpan::TicksPerSecond;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;

// Serves the failure messages of the zone table. It stops at whole seconds, which is enough there
// because the rows have no fractions, and the invariant culture keeps the text the same under any
// user culture.
std::string Text(const DateTime& time)
{
    return time.ToString("yyyy-MM-dd HH:mm:ss", Platform::Globalization::CultureInfo::InvariantCulture());
}

// The seventh constructor argument is the millisecond, so the 0 has to stand before the kind.
// Leaving it out would put the kind in the millisecond's place.
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

// Reference values computed independently (proleptic Gregorian calendar).
TEST(DateTimeTest, CivilFieldsMatchTheTicks)
{
    // The rows sit where calendar arithmetic tends to slip. Both 1900-03-01 and 2000-02-29 are day
    // 60: 1900 has no leap day, giving 31 + 28 + 1, while 2000 has one, giving 31 + 29. The years
    // 400 and 2024 end on day 366, 2100 on day 365.
    const struct {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday, 1},
        {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, DayOfWeek::Thursday, 60},
        {2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000, DayOfWeek::Tuesday, 60},
        {2016, 11, 2, 12, 0, 0, 636'136'848'000'000'000, DayOfWeek::Wednesday, 307},
        {2026, 12, 19, 8, 15, 18, 639'332'649'180'000'000, DayOfWeek::Saturday, 353},
        {400, 12, 31, 0, 0, 0, 126'226'944'000'000'000, DayOfWeek::Sunday, 366},
        {2024, 12, 31, 0, 0, 0, 638'712'000'000'000'000, DayOfWeek::Tuesday, 366},
        {2100, 12, 31, 1, 2, 3, 662'694'949'230'000'000, DayOfWeek::Friday, 365},
        {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(built.Ticks(), c.ticks) << c.year << '-' << c.month << '-' << c.day;
        // The extra 1'234'567 ticks are 123.4567 ms, less than a second, so the fields down to the
        // second must stay as they were. The millisecond must come out as 123, with the remaining
        // 4'567 ticks cut off rather than rounded.
        const DateTime fromTicks(c.ticks + 1'234'567);
        EXPECT_EQ(fromTicks.Year(), c.year);
        EXPECT_EQ(fromTicks.Month(), c.month);
        EXPECT_EQ(fromTicks.Day(), c.day);
        EXPECT_EQ(fromTicks.Hour(), c.hour);
        EXPECT_EQ(fromTicks.Minute(), c.minute);
        EXPECT_EQ(fromTicks.Second(), c.second);
        EXPECT_EQ(fromTicks.Millisecond(), 123);
        EXPECT_EQ(fromTicks.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear);
    }
}

TEST(DateTimeTest, EveryDayBoundaryOfAFourHundredYearCycleRoundTrips)
{
    // Walks 1600-01-01 .. 2000-12-31 one day at a time: month ends, leap days and century years.
    DateTime day(1600, 1, 1);
    // The starting weekday comes from the tested code itself, so the loop proves only that
    // weekdays follow one another without a gap. The absolute weekdays are pinned by the table in
    // CivilFieldsMatchTheTicks.
    int expectedWeekday = static_cast<int>(day.DayOfWeek());
    // The walk covers 146'463 days and stops on reaching 2001-01-01. ASSERT is used inside it so
    // that the first bad day ends the test instead of repeating the failure for the days after it.
    while (day.Year() <= 2000) {
        const DateTime rebuilt(day.Year(), day.Month(), day.Day());
        ASSERT_EQ(rebuilt.Ticks(), day.Ticks()) << day.Year() << '-' << day.Month() << '-' << day.Day();
        ASSERT_EQ(static_cast<int>(day.DayOfWeek()), expectedWeekday);
        const DateTime next = day.AddDays(1);
        ASSERT_TRUE(next.Day() == day.Day() + 1 || next.Day() == 1);
        // Compares two conditions, so it fails both when a month runs on too long and when it ends
        // too early. For 1900-02-28 both sides must be true, for 2000-02-28 both false.
        ASSERT_EQ(next.Day() == 1, day.Day() == DateTime::DaysInMonth(day.Year(), day.Month()));
        expectedWeekday = (expectedWeekday + 1) % 7;
        day = next;
    }
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule)
{
    // Covers the three parts of the rule: 2024 divides by 4 and is a leap year, 1900 and 2100
    // divide by 100 and are not, 2000 and 2400 divide by 400 and are again. The ends of the year
    // range, 1 and 9999, are ordinary years.
    const struct {
        int year;
        bool leap;
    } cases[] = {{1, false},   {4, true},     {1900, false}, {2000, true}, {2023, false},
                 {2024, true}, {2100, false}, {2400, true},  {9999, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month or year outside the calendar has no length to return, so both must throw instead of
    // giving 0 or the length of a neighbouring month.
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(0, 1), std::out_of_range);
}

TEST(DateTimeTest, ConstructorRejectsDatesAndTimesThatDoNotExist)
{
    // Each row has a single field just past its limit and the rest valid, so a missing check on
    // that field shows up by itself. Hour 24 and second 60 are refused too: neither midnight as
    // 24:00 nor a leap second can be expressed.
    const struct {
        int year, month, day, hour, minute, second, millisecond;
    } cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2020, 13, 1, 0, 0, 0, 0},
        {2020, 0, 1, 0, 0, 0, 0},  {2020, 1, 0, 0, 0, 0, 0},  {2020, 4, 31, 0, 0, 0, 0},   {2020, 1, 1, 24, 0, 0, 0},
        {2020, 1, 1, 0, 60, 0, 0}, {2020, 1, 1, 0, 0, 60, 0}, {2020, 1, 1, 0, 0, 0, 1000}, {2020, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range)
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
    }
    EXPECT_THROW(DateTime(std::int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    // The largest value is the last tick of year 9999, not its last millisecond. A millisecond has
    // 10'000 ticks, so 9'999 more after .999 lands one tick before the year 10000.
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999);
}

TEST(DateTimeTest, AddMonthsClampsTheDayToTheTargetMonth)
{
    // The day is cut to the length of the target month and the time of day is kept: 31 January
    // 2023 10:20:30 plus one month is 28 February 10:20:30. Negative counts have to borrow from
    // the year: 13 months back from January 2024 passes two year ends and gives December 2022.
    const struct {
        DateTime start;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2023, 1, 31, 10, 20, 30), 1, DateTime(2023, 2, 28, 10, 20, 30)},
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2023, 10, 31), 1, DateTime(2023, 11, 30)},
        {DateTime(2023, 12, 15), 1, DateTime(2024, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 5, 31), 120, DateTime(2034, 5, 31)},
        {DateTime(2024, 5, 31), 0, DateTime(2024, 5, 31)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected)
            << c.start.Year() << '-' << c.start.Month() << '-' << c.start.Day() << " + " << c.months;
    }
    // Years follow the same clamping rule as months. 29 February 2024 becomes the 28th one year
    // on, but stays the 29th four years on because 2028 is a leap year.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29, 0, 0, 0, 0, DateTimeKind::Local).AddMonths(1).Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, FractionalAddersRoundToTheNearestMillisecond)
{
    const DateTime start(2026, 6, 1, 12, 0, 0);
    // The adders that take a double round to whole milliseconds, halves away from zero: 0.5 ms
    // becomes 10'000 ticks and -0.5 ms becomes -10'000, while 0.4 ms and 0.0004 s both vanish.
    // AddTicks and the TimeSpan operators are exact, so 7 and 3 ticks survive.
    const struct {
        DateTime actual;
        std::int64_t addedTicks;
    } cases[] = {
        {start.AddMilliseconds(0.5), 10'000},
        {start.AddMilliseconds(-0.5), -10'000},
        {start.AddMilliseconds(0.4), 0},
        {start.AddSeconds(0.0004), 0},
        {start.AddSeconds(1.5), 15'000'000},
        {start.AddMinutes(-0.5), -30 * Second},
        {start.AddHours(1.5), Hour + 30 * 60 * Second},
        {start.AddDays(0.5), 12 * Hour},
        {start.AddDays(-1), -24 * Hour},
        {start.AddTicks(7), 7},
        {start + TimeSpan(3), 3},
        {start - TimeSpan(3), -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.Ticks() - start.Ticks(), c.addedTicks);
    }
    EXPECT_EQ((DateTime(2026, 6, 2) - DateTime(2026, 6, 1)).Ticks(), 24 * Hour);
}

TEST(DateTimeTest, LeavingTheRangeThrows)
{
    const DateTime max = DateTime::MaxValue();
    const DateTime min = DateTime::MinValue();
    EXPECT_THROW(max.AddTicks(1), std::out_of_range);
    EXPECT_THROW(min.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(min + TimeSpan(-1), std::out_of_range);
    EXPECT_THROW(max.AddDays(1), std::out_of_range);
    EXPECT_THROW(min.AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(max.AddMonths(1), std::out_of_range);
    EXPECT_THROW(min.AddMonths(-1), std::out_of_range);
    EXPECT_THROW(max.AddYears(1), std::out_of_range);
    // From year 1 to year 9999 there are 119'988 months at most, so these two counts are too large
    // from any starting date, not just from this one.
    EXPECT_THROW(min.AddMonths(120'001), std::out_of_range);
    EXPECT_THROW(min.AddYears(10'001), std::out_of_range);
    // 1e20 days does not fit in a 64-bit tick count, and converting such a double to an integer is
    // undefined, so the range has to be tested on the double. NaN compares false with everything,
    // so a test for too small or too large alone would let it through.
    EXPECT_THROW(min.AddDays(1e20), std::out_of_range);
    EXPECT_THROW(min.AddDays(std::nan("")), std::out_of_range);
    // The integer extremes need the check ahead of the addition: MaxTicks + INT64_MAX overflows a
    // signed 64-bit value, so the sum cannot be inspected afterwards.
    EXPECT_THROW(min.AddTicks(INT64_MIN), std::out_of_range);
    EXPECT_THROW(max.AddTicks(INT64_MAX), std::out_of_range);
    // The limits themselves are still reachable: year 1 plus 9998 is 9999, and taking MaxTicks
    // from the maximum lands exactly on the minimum.
    EXPECT_EQ(min.AddYears(9998).Year(), 9999);
    EXPECT_EQ(max.AddTicks(-DateTime::MaxTicks), min);
}

TEST(DateTimeTest, DateAndTimeOfDayKeepTheKind)
{
    const DateTime time(639'332'649'181'234'567, DateTimeKind::Local); // 2026-12-19 08:15:18.1234567
    EXPECT_EQ(time.Date(), DateTime(2026, 12, 19));
    EXPECT_EQ(time.Date().Kind(), DateTimeKind::Local);
    // The time of day is what remains after midnight, down to the single tick, so the fraction
    // .1234567 has to reappear as 1'234'567 ticks.
    EXPECT_EQ(time.TimeOfDay().Ticks(), 8 * Hour + 15 * 60 * Second + 18 * Second + 1'234'567);
    EXPECT_EQ(time.WithKind(DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    // WithKind changes the label and leaves the ticks alone. Moving the time between zones is the
    // work of ToLocalTime and ToUniversalTime.
    EXPECT_EQ(time.WithKind(DateTimeKind::Utc).Ticks(), time.Ticks());
}

TEST(DateTimeTest, SystemTimeKeepsTenthsOfAMicrosecond)
{
    using namespace std::chrono;
    const system_clock::time_point epoch{};
    EXPECT_EQ(DateTime::FromSystemTime(epoch).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromSystemTime(epoch).Kind(), DateTimeKind::Utc);
    // 123'456'789 ns divided by 100 gives 1'234'567 ticks, and the last 89 ns are dropped. The
    // cast is explicit because nanoseconds do not convert implicitly to a clock with a coarser
    // duration.
    const auto later = epoch + duration_cast<system_clock::duration>(nanoseconds(123'456'789));
    EXPECT_EQ(DateTime::FromSystemTime(later).Ticks() - 621'355'968'000'000'000, 1'234'567);
    const auto before = epoch - duration_cast<system_clock::duration>(nanoseconds(1));
    EXPECT_EQ(DateTime::FromSystemTime(before).Ticks(), 621'355'968'000'000'000 - 1); // floors, not truncates

    // The seven decimals have to survive the way out and back, so a clock step coarser than a tick
    // would fail here.
    const DateTime sample(639'332'649'181'234'567, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromSystemTime(sample.ToSystemTime()), sample);
}

TEST(DateTimeTest, SystemTimeSaturatesWhereTheSystemClockCannotReach)
{
    // A fixed zone without an offset keeps the machine's own zone out of the result. A 64-bit
    // nanosecond clock reaches about 292 years either side of 1970, so the years 1 and 9999 must
    // end at its limits instead of wrapping round.
    TestSupport::ScopedEnvironment tz("TZ", "UTC0");
    EXPECT_EQ(DateTime::MinValue().ToSystemTime(), std::chrono::system_clock::time_point::min());
    EXPECT_EQ(DateTime::MaxValue().ToSystemTime(), std::chrono::system_clock::time_point::max());
}

// --- Time zones (POSIX TZ strings, so no zone database is needed) -------------------------------

constexpr const char* TwoHoursAhead = "UTC-2";
// POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. M3.5.0 is the last Sunday in
// March, at 02:00 by default, and M10.5.0/3 the last Sunday in October at 03:00 local time.
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five hours behind UTC, with summer time from the second Sunday in March to the first Sunday in
// November. It gives the table an offset on the other side of UTC from the two zones above.
constexpr const char* EasternUs = "EST5EDT,M3.2.0,M11.1.0";

// Around a clock change the two conversions do not undo each other, so a row may hold one way
// only. UTC 00:59:59 on 25 October gives 02:59:59 local, but that repeated time reads back as
// standard time, 01:59:59 UTC. A skipped local time such as 02:30 on 29 March is no result of
// ToLocalTime at all.
enum class Direction { Both, ToLocalOnly, ToUtcOnly };

TEST(DateTimeZoneTest, ConversionsFollowTheZoneRulesAndNeverThrowInTransitions)
{
    const struct {
        const char* tz;
        DateTime utc;
        DateTime local;
        Direction direction;
    } cases[] = {
        {TwoHoursAhead, Utc(2016, 11, 2, 12), Local(2016, 11, 2, 14), Direction::Both},
        {TwoHoursAhead, Utc(2016, 12, 31, 23), Local(2017, 1, 1, 1), Direction::Both},
        {CentralEurope, Utc(2026, 1, 15, 12), Local(2026, 1, 15, 13), Direction::Both},
        {CentralEurope, Utc(2026, 7, 15, 12), Local(2026, 7, 15, 14), Direction::Both},
        // Spring forward on 29 March 2026 at 01:00 UTC: 02:00 local becomes 03:00.
        {CentralEurope, Utc(2026, 3, 29, 0, 59, 59), Local(2026, 3, 29, 1, 59, 59), Direction::Both},
        {CentralEurope, Utc(2026, 3, 29, 1), Local(2026, 3, 29, 3), Direction::Both},
        // A skipped wall-clock time is read with the standard offset.
        {CentralEurope, Utc(2026, 3, 29, 1, 30), Local(2026, 3, 29, 2, 30), Direction::ToUtcOnly},
        // Fall back on 25 October 2026 at 01:00 UTC: 03:00 local becomes 02:00 again.
        {CentralEurope, Utc(2026, 10, 24, 23, 59), Local(2026, 10, 25, 1, 59), Direction::Both},
        {CentralEurope, Utc(2026, 10, 25, 0, 59, 59), Local(2026, 10, 25, 2, 59, 59), Direction::ToLocalOnly},
        // A repeated wall-clock time is taken as standard time.
        {CentralEurope, Utc(2026, 10, 25, 1), Local(2026, 10, 25, 2), Direction::Both},
        {CentralEurope, Utc(2026, 10, 25, 1, 30), Local(2026, 10, 25, 2, 30), Direction::Both},
        {CentralEurope, Utc(2026, 10, 25, 2), Local(2026, 10, 25, 3), Direction::Both},
        {EasternUs, Utc(2026, 1, 15, 12), Local(2026, 1, 15, 7), Direction::Both},
        {EasternUs, Utc(2026, 7, 15, 12), Local(2026, 7, 15, 8), Direction::Both},
    };
    for (const auto& c : cases) {
        // The zone lasts for one row, so the conversions have to follow a change of TZ within the
        // running process. A zone remembered from the first row would fail as soon as the table
        // moves to the next one.
        TestSupport::ScopedEnvironment tz("TZ", c.tz);
        if (c.direction != Direction::ToUtcOnly) {
            const DateTime local = c.utc.ToLocalTime();
            EXPECT_EQ(local, c.local) << c.tz << " UTC " << Text(c.utc);
            EXPECT_EQ(local.Kind(), DateTimeKind::Local);
            // Unspecified counts as UTC here.
            EXPECT_EQ(c.utc.WithKind(DateTimeKind::Unspecified).ToLocalTime(), c.local) << c.tz;
        }
        if (c.direction != Direction::ToLocalOnly) {
            const DateTime utc = c.local.ToUniversalTime();
            EXPECT_EQ(utc, c.utc) << c.tz << " local " << Text(c.local);
            EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
            // Unspecified counts as local time here.
            EXPECT_EQ(c.local.WithKind(DateTimeKind::Unspecified).ToUniversalTime(), c.utc) << c.tz;
        }
    }
}

TEST(DateTimeZoneTest, ConversionsKeepTheSubSecondTicks)
{
    for (const char* zone : {TwoHoursAhead, CentralEurope, EasternUs}) {
        TestSupport::ScopedEnvironment tz("TZ", zone);
        // The smallest fraction, an ordinary one and the largest below a full second. A conversion
        // that goes through whole seconds has to put these ticks back, and rounding 9'999'999
        // would push the time into the next second.
        for (const std::int64_t fraction : {std::int64_t{1}, std::int64_t{1'234'567}, std::int64_t{9'999'999}}) {
            const DateTime utc = Utc(2026, 7, 15, 12).AddTicks(fraction);
            const DateTime local = utc.ToLocalTime();
            EXPECT_EQ(local.Ticks() % Second, fraction) << zone;
            EXPECT_EQ(local.ToUniversalTime(), utc) << zone;
        }
    }
}

TEST(DateTimeZoneTest, ConversionsStayOnTheirKindAndClampAtTheRangeEnds)
{
    TestSupport::ScopedEnvironment tz("TZ", TwoHoursAhead);
    const DateTime utc = Utc(2026, 7, 15, 12);
    // A value already of the wanted kind comes back unchanged. Applying the two-hour offset once
    // more would give 10:00 here and 14:00 for the local value below.
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    const DateTime local = Local(2026, 7, 15, 12);
    EXPECT_EQ(local.ToLocalTime(), local);
    // Conversions clamp where the adders throw. Two hours past the maximum stays at the maximum,
    // and the minimum read as local time, which would be two hours before year 1, stays at the
    // minimum.
    EXPECT_EQ(DateTime::MaxValue().WithKind(DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

TEST(DateTimeZoneTest, NowAndTodayReadTheProcessClock)
{
    TestSupport::ScopedEnvironment tz("TZ", TwoHoursAhead);
    // The instant is chosen so that the UTC and local dates differ: 23:30 on 31 December is 01:30
    // on 1 January two hours ahead. Today therefore has to cut the local time, since cutting the
    // UTC time would give a day in the old year.
    auto clock = std::make_shared<Platform::FakeClock>(Utc(2026, 12, 31, 23, 30));
    Platform::ScopedClockOverride scoped(clock);
    EXPECT_EQ(DateTime::UtcNow(), Utc(2026, 12, 31, 23, 30));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), Local(2027, 1, 1, 1, 30));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), Local(2027, 1, 1));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
}

} // namespace
