/*
 * Checks TimeSpan, a signed 64-bit count of ticks of 100 nanoseconds. One table of tick counts and
 * texts is used in both directions, for writing and for parsing, so the two have to agree out to
 * the ends of the range. Further tests cover shorter input, rejected input, rounding in the
 * factories and overflow, which has to throw and not wrap. Parse reports bad text with an empty
 * optional, whereas factories and arithmetic throw.
 */
#include "platform/foundation/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using Platform::TimeSpan;

namespace {

constexpr std::int64_t Second = TimeSpan::TicksPerSecond;
constexpr std::int64_t Minute = TimeSpan::TicksPerMinute;
constexpr std::int64_t Hour = TimeSpan::TicksPerHour;
constexpr std::int64_t Day = TimeSpan::TicksPerDay;

// A tick count and the one text it is written as; parsing that text has to give the same count
// again.
struct ConstantForm {
    std::int64_t ticks;
    const char* text;
};

// Days appear only when there are some, and the fraction only when it is not zero, then with all
// seven digits: 15000 ticks are 1.5 ms, written .0015000. The magnitude of INT64_MIN is one more
// than INT64_MAX, so neither writing nor reading it can go through a plain negation or a positive
// 64-bit value.
const ConstantForm ConstantForms[] = {
    {0, "00:00:00"},
    {2 * Day, "2.00:00:00"},
    {90 * Second, "00:01:30"},
    {-90 * Second, "-00:01:30"},
    {1, "00:00:00.0000001"},
    {15'000, "00:00:00.0015000"},
    {23 * Hour + 59 * Minute + 59 * Second + 9'999'999, "23:59:59.9999999"},
    {-(Day + 2 * Hour + 3 * Minute + 4 * Second), "-1.02:03:04"},
    {45 * Day + 5 * Second + 5'000'000, "45.00:00:05.5000000"},
    {INT64_MAX, "10675199.02:48:05.4775807"},
    {INT64_MIN, "-10675199.02:48:05.4775808"},
};

TEST(TimeSpanTest, WritesTheConstantForm)
{
    for (const auto& form : ConstantForms) {
        EXPECT_EQ(TimeSpan(form.ticks).ToString(), form.text) << form.ticks;
    }
}

TEST(TimeSpanTest, ReadsBackItsConstantForm)
{
    for (const auto& form : ConstantForms) {
        const auto parsed = TimeSpan::Parse(form.text);
        ASSERT_TRUE(parsed.has_value()) << form.text;
        EXPECT_EQ(parsed->Ticks(), form.ticks) << form.text;
    }
}

TEST(TimeSpanTest, ReadsTheShortForms)
{
    // A lone number means days, and two parts mean hours and minutes. Digits after the point are a
    // decimal fraction of a second, so .5 is 5000000 ticks. Spaces around the whole text are
    // allowed, and parts need not have two digits.
    const struct {
        const char* text;
        std::int64_t ticks;
    } cases[] = {
        {"01:30", Hour + 30 * Minute},
        {"1:5", Hour + 5 * Minute},
        {"3", 3 * Day},
        {"-3", -3 * Day},
        {"23:59:59", 23 * Hour + 59 * Minute + 59 * Second},
        {" 00:00:00.5 ", 5'000'000},
        {"1.12:00", Day + 12 * Hour},
        {"0:0:0.1234567", 1'234'567},
    };
    for (const auto& c : cases) {
        const auto parsed = TimeSpan::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    }
}

TEST(TimeSpanTest, RejectsTextThatIsNotADuration)
{
    // Parts do not carry over, so 24:00 and 00:60 are refused. A day followed by a point needs at
    // least hours and minutes: 1.12:00 is read but 1.2 is not. The largest value ends at 02:48:05
    // on day 10675199, so 23:59:59 on that day is already too much.
    for (const char* text : {"",
                             " ",
                             "abc",
                             "24:00",
                             "00:60",
                             "00:00:60",
                             "1.",
                             "1.2",
                             "00:00:00.12345678",
                             "1:2:3:4",
                             "00:01:30x",
                             "--1",
                             "+-1",
                             "10675200",
                             "10675199.23:59:59",
                             "99999999999",
                             ":30",
                             "1:",
                             "00:00:00.",
                             "1 .00:00"}) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(TimeSpanTest, FractionalFactoriesRoundToTheNearestMillisecondAwayFromZero)
{
    // A millisecond is 10000 ticks, so 0.5 ms gives 10000 and not 5000. The 2.5 ms case tells this
    // rounding from rounding halves to even, which would give 2 ms and not 3. In seconds, 0.0004
    // is 0.4 ms and goes to zero.
    const struct {
        TimeSpan actual;
        std::int64_t ticks;
    } cases[] = {
        {TimeSpan::FromMilliseconds(0.5), 10'000},  {TimeSpan::FromMilliseconds(-0.5), -10'000},
        {TimeSpan::FromMilliseconds(2.5), 30'000},  {TimeSpan::FromMilliseconds(1.4), 10'000},
        {TimeSpan::FromSeconds(0.0004), 0},         {TimeSpan::FromSeconds(90), 90 * Second},
        {TimeSpan::FromMinutes(0.25), 15 * Second}, {TimeSpan::FromHours(-2.5), -(2 * Hour + 30 * Minute)},
        {TimeSpan::FromDays(1.5), 36 * Hour},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual.Ticks(), c.ticks);
    }
}

TEST(TimeSpanTest, FactoriesRejectValuesOutOfRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(TimeSpan::FromDays(1e10), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-1e10), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromMilliseconds(inf), std::overflow_error);
    // Not a number is a different error from a value too large, so callers can tell the two apart;
    // infinity counts as too large.
    EXPECT_THROW(TimeSpan::FromHours(std::nan("")), std::invalid_argument);
    // INT64_MAX ticks are a little over 10675199 days, so one whole day more no longer fits while
    // 10675199 does.
    EXPECT_THROW(TimeSpan(10'675'200, 0, 0, 0), std::overflow_error);
    EXPECT_EQ(TimeSpan(10'675'199, 0, 0, 0).Days(), 10'675'199);
}

TEST(TimeSpanTest, ArithmeticThrowsOnOverflow)
{
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
    // The lowest value has no positive counterpart in 64 bits, so negating it and taking its
    // duration both have to throw.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
    // Only a result out of range throws; starting from the largest value is fine when the sum
    // fits.
    EXPECT_EQ((TimeSpan::MaxValue() + TimeSpan(-1)).Ticks(), INT64_MAX - 1);
    EXPECT_EQ(TimeSpan(-5).Duration().Ticks(), 5);
}

// Each component has the sign of the whole span, so they add up to it again; the hours are -2, not
// 21 counted up from a lower day.
TEST(TimeSpanTest, ComponentsCarryTheSign)
{
    const TimeSpan span(-1, -2, -3, -4, -5);
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.Minutes(), -3);
    EXPECT_EQ(span.Seconds(), -4);
    EXPECT_EQ(span.Milliseconds(), -5);
    // The total covers the whole span, 60 + 30 minutes, where the Minutes component alone would be
    // 30.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30, 0).TotalMinutes(), 90.0);
}

} // namespace
