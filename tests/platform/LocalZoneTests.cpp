#include "platform/foundation/DateTime.h"
#include "platform/foundation/LocalZone.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::LocalZone;
using TestSupport::ScopedEnvironment;

namespace {

const DateTime Noon(2016, 11, 2, 12, 0, 0, 0, DateTimeKind::Utc);

TEST(LocalZone, KeepsTheRulesItWasMadeWithAndANewOneFollowsTZ)
{
    ScopedEnvironment utc("TZ", "UTC"); // puts TZ back at the end
    const LocalZone utcZone;
    // Changed behind the zone's back: no tzset() here, so only a new look at TZ sees it.
    ::setenv("TZ", "Asia/Tokyo", 1);
    EXPECT_EQ(utcZone.ToLocalTime(Noon).Hour(), 12);
    EXPECT_EQ(LocalZone().ToLocalTime(Noon).Hour(), 21);
    ::setenv("TZ", "America/New_York", 1);
    EXPECT_EQ(Noon.ToLocalTime().Hour(), 8);
    EXPECT_EQ(LocalZone().ToLocalTime(Noon).Hour(), 8);
}

struct Change {
    const char* zone;
    DateTime firstUtc;
};

// Minute by minute over three hours around changes of offset, whole and half hours, the zone
// read once gives what a conversion that reads it every time gives, repeated hour included.
TEST(LocalZone, GivesWhatEveryConversionGivesAroundChanges)
{
    const Change changes[] = {
        {"Europe/Berlin", DateTime(2016, 10, 29, 23, 30, 0, 0, DateTimeKind::Utc)},
        {"Europe/Berlin", DateTime(2016, 3, 27, 0, 0, 0, 0, DateTimeKind::Utc)},
        {"America/New_York", DateTime(2016, 11, 6, 4, 30, 0, 0, DateTimeKind::Utc)},
        {"Australia/Lord_Howe", DateTime(2016, 4, 2, 13, 30, 0, 0, DateTimeKind::Utc)},
        {"Australia/Lord_Howe", DateTime(2016, 10, 1, 14, 30, 0, 0, DateTimeKind::Utc)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.zone);
        ScopedEnvironment tz("TZ", change.zone);
        const LocalZone zone;
        for (int minute = 0; minute <= 180; ++minute) {
            const DateTime utc = change.firstUtc.AddMinutes(minute).AddTicks(4'321);
            const DateTime expected = utc.ToLocalTime();
            const DateTime local = zone.ToLocalTime(utc);
            ASSERT_EQ(local.Kind(), DateTimeKind::Local);
            ASSERT_EQ(local.Ticks(), expected.Ticks()) << minute;
            ASSERT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks()) << minute;
        }
        // Local times are left as they are.
        const DateTime already = zone.ToLocalTime(change.firstUtc).AddMinutes(7);
        EXPECT_EQ(zone.ToLocalTime(already).Ticks(), already.Ticks());
    }
}

} // namespace
