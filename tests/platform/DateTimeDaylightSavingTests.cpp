#include "platform/foundation/DateTime.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/globalization/CultureInfo.h"

#include "support/ScopedEnvironment.h"
#include "testing/platform/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::FakeClock;
using Platform::ScopedClockOverride;
using Platform::TimeSpan;
using Platform::Globalization::CultureInfo;

namespace {

constexpr const char* StorageFormat = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

struct ChangeDay {
    const char* name;
    const char* zone;
    DateTime firstUtc;
};

// Every ten minutes over four hours around a change, each instant read from the clock as local
// time must give back its own instant and its own stored text, and so must the local time read
// back from that text.
class DaylightSavingChange : public ::testing::TestWithParam<ChangeDay> {};

TEST_P(DaylightSavingChange, ClockLocalTimeConvertsBackToItsInstant)
{
    TestSupport::ScopedEnvironment tz("TZ", GetParam().zone);
    const auto clock = std::make_shared<FakeClock>(GetParam().firstUtc);
    ScopedClockOverride scoped(clock);
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    for (int step = 0; step <= 24; ++step) {
        const DateTime utc = GetParam().firstUtc.AddMinutes(10.0 * step).AddTicks(1'234'567);
        clock->SetUtc(utc);
        const std::string expected = utc.ToString(StorageFormat, invariant);

        const DateTime local = DateTime::Now();
        ASSERT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks()) << expected << " read as " << local.ToString(invariant);
        EXPECT_EQ(local.ToUniversalTime().ToString(StorageFormat, invariant), expected);

        // A copy keeps it; the stored text read back as local time keeps it too.
        const DateTime copy = local;
        EXPECT_EQ(copy.ToUniversalTime().Ticks(), utc.Ticks()) << expected;
        const auto parsed = DateTime::ParseExact(expected, StorageFormat, invariant);
        ASSERT_TRUE(parsed.has_value()) << expected;
        const DateTime reread = parsed->WithKind(DateTimeKind::Utc).ToLocalTime();
        EXPECT_EQ(reread.Ticks(), local.Ticks()) << expected;
        EXPECT_EQ(reread.ToUniversalTime().ToString(StorageFormat, invariant), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DaylightSavingChange,
    ::testing::Values(
        // Clocks go back at 01:00 UTC (03:00 CEST to 02:00 CET): 02:00-03:00 local comes twice.
        ChangeDay{"BerlinAutumn", "Europe/Berlin", DateTime(2026, 10, 25, 0, 0, 0, 0, DateTimeKind::Utc)},
        // Clocks go forward at 01:00 UTC (02:00 CET to 03:00 CEST): 02:00-03:00 local never comes.
        ChangeDay{"BerlinSpring", "Europe/Berlin", DateTime(2026, 3, 29, 0, 0, 0, 0, DateTimeKind::Utc)},
        // The same rules written out, needing no zone database.
        ChangeDay{"RuleAutumn", "CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2026, 10, 25, 0, 0, 0, 0, DateTimeKind::Utc)},
        // Clocks go back at 06:00 UTC (02:00 EDT to 01:00 EST) on the other side of UTC.
        ChangeDay{"NewYorkAutumn", "America/New_York", DateTime(2026, 11, 1, 4, 0, 0, 0, DateTimeKind::Utc)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A wall-clock time that is not tied to an instant (typed, or read from local text) still takes
// standard time in the repeated hour.
TEST(DaylightSavingChange, WallClockTimesInTheRepeatedHourTakeStandardTime)
{
    TestSupport::ScopedEnvironment tz("TZ", "Europe/Berlin");
    const DateTime wall(2026, 10, 25, 2, 30, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(wall.ToUniversalTime(), DateTime(2026, 10, 25, 1, 30, 0, 0, DateTimeKind::Utc));

    const DateTime first = DateTime(2026, 10, 25, 0, 30, 0, 0, DateTimeKind::Utc).ToLocalTime();
    ASSERT_EQ(first.Ticks(), wall.Ticks());
    EXPECT_EQ(first.ToUniversalTime(), DateTime(2026, 10, 25, 0, 30, 0, 0, DateTimeKind::Utc));
}

} // namespace
