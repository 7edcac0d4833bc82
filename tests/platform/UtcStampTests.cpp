/*
 * Holds UtcStamp::Parse to the behaviour of the general date parser for the same format. One test
 * compares the two on a table of good and bad texts; the other formats random instants and parses
 * them back. General supplies the expected result, so the table states no outcomes of its own.
 */
#include "platform/foundation/UtcStamp.h"
#include "platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::UtcStamp;
using Platform::Globalization::CultureInfo;

namespace {

// What the general parser makes of the text, as a UTC time.
std::optional<DateTime> General(const std::string& text)
{
    const auto parsed = DateTime::ParseExact(text, UtcStamp::Format, CultureInfo::InvariantCulture());
    // Parse promises a UTC kind, so the reference result is given the same one.
    return parsed ? std::optional<DateTime>(parsed->WithKind(DateTimeKind::Utc)) : std::nullopt;
}

TEST(UtcStamp, ReadsWhatTheGeneralParserReads)
{
    // Covers the ends of the range, a leap day, fields out of range and wrong separators. Some bad
    // texts keep the right length of 28 characters: "2016-1-02" with eight fraction digits fails
    // by position, not by length.
    const char* const texts[] = {
        "2016-11-02T08:00:00.0000000Z",
        "0001-01-01T00:00:00.0000000Z",
        "9999-12-31T23:59:59.9999999Z",
        "2024-02-29T12:34:56.7890123Z",
        " 2016-11-02T08:00:00.0000000Z ", // blanks around it
        "2023-02-29T12:00:00.0000000Z",   // no such day
        "2016-04-31T00:00:00.0000000Z",
        "2016-13-01T00:00:00.0000000Z",
        "2016-00-01T00:00:00.0000000Z",
        "2016-01-00T00:00:00.0000000Z",
        "0000-01-01T00:00:00.0000000Z",
        "2016-11-02T24:00:00.0000000Z",
        "2016-11-02T23:60:00.0000000Z",
        "2016-11-02T23:59:60.0000000Z",
        "2016-11-02T08:00:00.000000Z",   // six digits of fraction
        "2016-11-02T08:00:00.00000000Z", // eight
        "2016-11-02T08:00:00.0000000",   // no Z
        "2016-11-02 08:00:00.0000000Z",
        "2016/11/02T08:00:00.0000000Z",
        "2016-11-02T08:00:00,0000000Z",
        "2016-11-02T08:00:00.000000xZ",
        "+016-11-02T08:00:00.0000000Z",
        "2016-1-02T08:00:00.00000000Z",
        "2016-11-02T08:00:00.0000000z",
        "",
        "not a time",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const std::optional<DateTime> expected = General(text);
        const std::optional<DateTime> read = UtcStamp::Parse(text);
        // Both parsers refusing a text counts as agreement; the values are compared when both
        // accept it.
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (read) {
            EXPECT_EQ(read->Ticks(), expected->Ticks());
            EXPECT_EQ(read->Kind(), DateTimeKind::Utc);
        }
    }
    // The seventh fraction digit is one tick, 100 nanoseconds, so 0000001 must add exactly 1.
    EXPECT_EQ(UtcStamp::Parse("2016-11-02T08:00:00.0000001Z")->Ticks(),
              DateTime(2016, 11, 2, 8, 0, 0, 0, DateTimeKind::Utc).Ticks() + 1);
}

TEST(UtcStamp, EveryInstantRoundTripsToTheTick)
{
    // The fixed seed repeats the same instants on each run, so a failure can be reproduced.
    std::mt19937_64 random(13);
    // Both ends are included, so the smallest and largest tick can be drawn.
    std::uniform_int_distribution<std::int64_t> ticks(DateTime::MinTicks, DateTime::MaxTicks);
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    for (int i = 0; i < 20'000; ++i) {
        const DateTime instant(ticks(random), DateTimeKind::Utc);
        const std::string text = instant.ToString(UtcStamp::Format, invariant);
        const std::optional<DateTime> read = UtcStamp::Parse(text);
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(read->Ticks(), instant.Ticks()) << text;
        ASSERT_EQ(read->ToString(UtcStamp::Format, invariant), text);
    }
}

} // namespace
