/*
 * Checks the battery statistics computed from lists of samples: time per state, number of
 * plug-ins, average charge and discharge speed, time since the last charge, and the ring angle.
 * The lists run newest first, and most tests walk a table of small lists whose expected figure can
 * be worked out by hand. Tests that depend on the current time use a fixture that pins the time
 * zone and sets a fake clock to noon. The last fixture runs the list functions over one shared
 * list to check how they treat null samples and short lists.
 */
#include "app/services/GlobalService.h"

#include "platform/foundation/ScopedClockOverride.h"
#include "testing/platform/FakeClock.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Shared::Models::BatteryReportItem;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Services::GlobalService;

namespace {

// Local clock time on 2027-03-10 unless another day is given.
DateTime At(int hour, int minute, int second = 0, int day = 10)
{
    return DateTime(2027, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

// Percentage and rate default to 0, so a case states them only where the figure depends on them.
std::shared_ptr<BatteryItem> Sample(const std::string& status, const DateTime& stamp, double percentage = 0,
                                    std::int32_t rate = 0)
{
    auto item = std::make_shared<BatteryItem>();
    item->SetBatteryStatus(status);
    item->SetDateTimeStamp(stamp);
    item->SetPercentage(percentage);
    item->SetChargeRateInMilliwatts(rate);
    return item;
}

// Only the full-charge capacity varies between readings; the remaining figures follow from it or
// stay fixed.
BatteryReportItem Reading(std::int32_t fullChargeCapacity)
{
    return BatteryReportItem(
        BatteryReport(BatteryStatus::Charging, {fullChargeCapacity, fullChargeCapacity, fullChargeCapacity / 2, 1000}));
}

struct ListCase {
    const char* name;
    BatteryItemList items; // newest first
    double expected;
};

// Calendar days and "now" are local clock time: pin both the zone and the clock.
class GlobalServiceTest : public ::testing::Test {
protected:
    // Makes "now" 12:00 on the 10th, so a sample stamped 11:57 is 3 minutes old.
    GlobalServiceTest() { clock_->SetLocal(At(12, 0)); }

    // In POSIX notation the sign is reversed: "UTC-2" is two hours ahead of UTC. Declared first,
    // so the zone is restored last, after the clock override has gone.
    TestSupport::ScopedEnvironment tz_{"TZ", "UTC-2"};
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
};

TEST(GlobalServiceTimePerState, SumsRunsOfEachState)
{
    struct Case {
        const char* name;
        BatteryItemList items;
        double charging;
        double discharging;
        double idle;
    };
    // Time counts only between neighbouring samples that are both in the state. In the first case
    // 10:15 to 10:30 and 9:30 to 9:45 give 15 + 15 = 30; the half hour around the discharging
    // sample counts for nothing. A gap has no upper limit: idle at 9:00 and 18:00 gives 540.
    const Case cases[] = {
        {"discharging sample breaks the charging run",
         {Sample("Charging", At(10, 30)), Sample("Charging", At(10, 15)), Sample("Discharging", At(10, 0)),
          Sample("Charging", At(9, 45)), Sample("Charging", At(9, 30))},
         30,
         0,
         0},
        {"two idle samples nine hours apart", {Sample("Idle", At(18, 0)), Sample("Idle", At(9, 0))}, 0, 0, 540},
        {"idle sample breaks the discharging run",
         {Sample("Discharging", At(11, 0)), Sample("Idle", At(10, 50)), Sample("Discharging", At(10, 40)),
          Sample("Discharging", At(10, 0))},
         0,
         40,
         0},
        {"each state its own runs",
         {Sample("Idle", At(12, 0)), Sample("Idle", At(11, 0)), Sample("Charging", At(10, 0)),
          Sample("Charging", At(9, 0)), Sample("Discharging", At(8, 0)), Sample("Discharging", At(7, 30))},
         60,
         30,
         60},
        {"fraction of a minute kept",
         {Sample("Discharging", At(10, 0, 30)), Sample("Discharging", At(10, 0, 0))},
         0,
         0.5,
         0},
        {"status text compared with its case",
         {Sample("charging", At(10, 30)), Sample("charging", At(10, 0))},
         0,
         0,
         0},
        {"one sample", {Sample("Charging", At(10, 0))}, 0, 0, 0},
        {"no samples", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(GlobalService::GetTotalTimeOnCharger(c.items), c.charging);
        EXPECT_DOUBLE_EQ(GlobalService::GetTotalTimeOnDischarging(c.items), c.discharging);
        EXPECT_DOUBLE_EQ(GlobalService::GetTotalTimeOnIdle(c.items), c.idle);
    }
}

TEST(GlobalServicePluggedInCount, CountsDischargingToChargingOnly)
{
    struct Case {
        std::vector<std::string> oldestFirst;
        std::int32_t expected;
    };
    // Idle samples between discharging and charging are looked through, while NotPresent breaks
    // the link. The first case counts one plug-in across the idle sample and a second at the end,
    // so 2.
    const Case cases[] = {
        {{"Discharging", "Idle", "Charging", "Discharging", "Charging"}, 2},
        {{"Discharging", "NotPresent", "Charging"}, 0},
        {{"Charging", "Charging"}, 0},
        {{"Discharging", "Charging"}, 1},
        {{"Charging", "Discharging"}, 0},
        {{"Discharging", "Idle", "Idle", "Charging"}, 1},
        {{"Discharging", "Charging", "Charging", "Discharging", "Charging"}, 2},
        {{"Discharging"}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        BatteryItemList items;
        for (std::size_t i = 0; i < c.oldestFirst.size(); ++i) {
            // Each sample goes to the front with a later minute than the last, which turns the
            // oldest-first table into the newest-first list the function expects.
            items.insert(items.begin(), Sample(c.oldestFirst[i], At(8, static_cast<int>(i))));
        }
        EXPECT_EQ(GlobalService::GetPluggedInCount(items), c.expected) << ::testing::PrintToString(c.oldestFirst);
    }
}

TEST(GlobalServiceAverageChargeSpeed, AveragesChargingRatesAboveFiftyMilliwatts)
{
    struct Case {
        const char* name;
        BatteryItemList items;
        std::int32_t fullChargeCapacity;
        double expected;
    };
    const auto charging = [](std::int32_t rate) { return Sample("Charging", At(10, 0), 50, rate); };
    // Carries a high rate on purpose: if samples in other states were averaged too, the 3000 would
    // shift the result.
    const auto other = [](const char* status) { return Sample(status, At(9, 0), 50, 3000); };
    const double inf = std::numeric_limits<double>::infinity();
    // The figure is the mean rate as a percentage of the full-charge capacity. The first case
    // gives (1000 + 2000) / 2 = 1500, and 1500 / 50000 is 3 %. At least six samples of any state
    // are needed, and a rate must exceed 50: with 50 and 150 over 10000 only 150 counts, giving
    // 1.5. A capacity of 0 gives infinity.
    const Case cases[] = {
        {"mean of 1000 and 2000, 40 filtered out",
         {charging(1000), charging(2000), charging(40), other("Discharging"), other("Discharging"), other("Idle")},
         50000,
         3},
        {"five samples are too few",
         {charging(1000), charging(2000), charging(40), other("Discharging"), other("Idle")},
         50000,
         0},
        {"exactly 50 mW filtered out",
         {charging(50), charging(150), other("Discharging"), other("Discharging"), other("Idle"), other("Idle")},
         10000,
         1.5},
        {"rounded to 2 decimals",
         {charging(1234), other("Discharging"), other("Discharging"), other("Discharging"), other("Idle"),
          other("Idle")},
         45678,
         2.7},
        {"no charging rate above the filter",
         {charging(50), charging(10), other("Discharging"), other("Discharging"), other("Idle"), other("Idle")},
         50000,
         0},
        {"no charging sample",
         {other("Discharging"), other("Discharging"), other("Discharging"), other("Idle"), other("Idle"),
          other("Idle")},
         50000,
         0},
        {"full-charge capacity 0",
         {charging(1000), other("Discharging"), other("Discharging"), other("Discharging"), other("Idle"),
          other("Idle")},
         0,
         inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatteryReportItem reading = Reading(c.fullChargeCapacity);
        EXPECT_DOUBLE_EQ(GlobalService::GetAverageChargeSpeedPer(c.items, &reading), c.expected);
    }
}

TEST(GlobalServiceAverageChargeSpeed, MissingReadingGivesZero)
{
    // Six entries that share one sample, just enough for an average.
    const BatteryItemList items(6, Sample("Charging", At(10, 0), 50, 1000));
    const BatteryReportItem reading = Reading(50000);
    // Shows that this list gives 1000 / 50000 = 2 % with a reading, so the zero below comes from
    // the missing reading alone.
    ASSERT_DOUBLE_EQ(GlobalService::GetAverageChargeSpeedPer(items, &reading), 2);
    EXPECT_DOUBLE_EQ(GlobalService::GetAverageChargeSpeedPer(items, nullptr), 0);
}

// The reading plays no part in the discharge rate, so every case passes none.
TEST(GlobalServiceAverageDischargeSpeed, AveragesShortSameDayIntervals)
{
    const auto d = [](int hour, int minute, double percentage, int day = 10) {
        return Sample("Discharging", At(hour, minute, 0, day), percentage);
    };
    // Pads a list to the four samples needed without adding a discharge interval.
    const auto c = [](int hour, int minute) { return Sample("Charging", At(hour, minute), 90); };
    // Each interval is scaled to an hour: 2 points in 10 minutes make 12. Only lengths strictly
    // between 4 and 20 minutes within one day count, and at least two such intervals are needed.
    // In the 19-minute case 19 points make 60, so (12 + 12 + 60) / 3 = 28. The sign is dropped
    // only after averaging, which is why -12 and +12 cancel to 0. Across midnight, 8 points in 10
    // minutes would add 48 and lift the mean to 24.
    const ListCase cases[] = {
        {"two intervals of -12", {d(10, 20, 50), d(10, 10, 52), d(10, 0, 54), c(9, 50)}, 12},
        {"one interval is too few", {d(10, 20, 50), d(10, 10, 52), c(10, 0), c(9, 50)}, 0},
        {"three samples are too few", {d(10, 20, 50), d(10, 10, 52), d(10, 0, 54)}, 0},
        {"other states between are skipped", {d(10, 20, 50), c(10, 15), d(10, 10, 52), d(10, 0, 54)}, 12},
        {"rising percentages give a magnitude", {d(10, 20, 54), d(10, 10, 52), d(10, 0, 50), c(9, 50)}, 12},
        {"opposite intervals cancel", {d(10, 20, 50), d(10, 10, 52), d(10, 0, 50), c(9, 50)}, 0},
        {"exactly 4 minutes does not count", {d(10, 30, 50), d(10, 20, 52), d(10, 10, 54), d(10, 6, 55), c(9, 0)}, 12},
        {"exactly 20 minutes does not count", {d(10, 30, 50), d(10, 20, 52), d(10, 10, 54), d(9, 50, 64), c(9, 0)}, 12},
        {"19 minutes counts", {d(10, 30, 50), d(10, 20, 52), d(10, 10, 54), d(9, 51, 73), c(9, 0)}, 28},
        {"a skipped interval still moves on", {d(10, 30, 50), d(10, 20, 52), d(10, 0, 54), d(9, 50, 56)}, 12},
        {"pair across midnight does not count", {d(0, 10, 50, 11), d(0, 0, 52, 11), d(23, 50, 60), d(23, 40, 62)}, 12},
    };
    for (const ListCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        EXPECT_DOUBLE_EQ(GlobalService::GetAverageDischargeSpeedPer(lc.items, nullptr), lc.expected);
    }
}

TEST_F(GlobalServiceTest, TimeSinceLastChargeCountsFromNow)
{
    // The newest charging or idle sample is measured against noon. Without one, the oldest stamp
    // is used, not the last entry: the list ends with 18:00 on the 9th, yet noon on the 8th
    // decides, giving 2 x 1440 = 2880. Stamps in the future give 0 rather than a negative time.
    const ListCase cases[] = {
        {"idle 3 minutes ago", {Sample("Idle", At(11, 57)), Sample("Discharging", At(11, 50))}, 3},
        {"fraction kept", {Sample("Idle", At(11, 57, 30)), Sample("Discharging", At(11, 50))}, 2.5},
        {"newest charging sample wins",
         {Sample("Discharging", At(11, 50)), Sample("Charging", At(11, 0)), Sample("Idle", At(10, 0))},
         60},
        {"none charging or idle, oldest 2 days old",
         {Sample("Discharging", At(12, 0, 0, 9)), Sample("Discharging", At(12, 0, 0, 8)),
          Sample("NotPresent", At(18, 0, 0, 9))},
         2880},
        {"every stamp in the future", {Sample("Discharging", At(14, 0)), Sample("Discharging", At(13, 0))}, 0},
        {"one sample is too few", {Sample("Idle", At(11, 57))}, 0},
    };
    for (const ListCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        EXPECT_DOUBLE_EQ(GlobalService::Calculate_TimeSinceLastCharge(lc.items), lc.expected);
    }
}

TEST(GlobalServiceAngle, MapsPercentOntoTheRing)
{
    const struct {
        double percent;
        double expected;
    } cases[] = {{50, 180}, {100, 359.999}, {150, 359.999}, {99.99, 359.964}, {0, 0}, {-10, -36}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GlobalService::GetAngle(c.percent), c.expected) << c.percent;
    }
    // NaN is unequal even to itself, so it cannot go in the table above; it must pass through the
    // cap unchanged.
    EXPECT_TRUE(std::isnan(GlobalService::GetAngle(std::numeric_limits<double>::quiet_NaN())));
}

// A list on which every entry gives a non-zero figure, so a zero means the entry gave up.
class GlobalServiceEntryTest : public GlobalServiceTest {
protected:
    // Gives the functions one signature: the plug-in count is converted to double, and those that
    // need a reading are wrapped in a lambda.
    struct Entry {
        const char* name;
        std::function<double(const BatteryItemList&)> call;
    };

    // By hand: 10 minutes charging, 20 discharging, 10 idle, one plug-in at 9:50, charge speed 2,
    // discharge speed 12, and 120 minutes since the charging sample at 10:00. A change to the list
    // must keep all of these non-zero.
    static BatteryItemList FullList()
    {
        return {Sample("Discharging", At(10, 30), 50),   Sample("Discharging", At(10, 20), 52),
                Sample("Discharging", At(10, 10), 54),   Sample("Charging", At(10, 0), 56, 1000),
                Sample("Charging", At(9, 50), 55, 1000), Sample("Discharging", At(9, 40), 57),
                Sample("Idle", At(9, 30), 58),           Sample("Idle", At(9, 20), 58)};
    }

    // Two of the lambdas use the fixture's reading through this, so the entries must not outlive
    // the fixture.
    std::vector<Entry> Entries() const
    {
        return {
            {"GetTotalTimeOnCharger", GlobalService::GetTotalTimeOnCharger},
            {"GetTotalTimeOnDischarging", GlobalService::GetTotalTimeOnDischarging},
            {"GetTotalTimeOnIdle", GlobalService::GetTotalTimeOnIdle},
            {"GetPluggedInCount", GlobalService::GetPluggedInCount},
            {"GetAverageChargeSpeedPer",
             [this](const BatteryItemList& items) {
                 return GlobalService::GetAverageChargeSpeedPer(items, &reading_);
             }},
            {"GetAverageDischargeSpeedPer",
             [this](const BatteryItemList& items) {
                 return GlobalService::GetAverageDischargeSpeedPer(items, &reading_);
             }},
            {"Calculate_TimeSinceLastCharge", GlobalService::Calculate_TimeSinceLastCharge},
        };
    }

    BatteryReportItem reading_ = Reading(50000);
};

TEST_F(GlobalServiceEntryTest, NullSampleGivesZero)
{
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.name);
        BatteryItemList items = FullList();
        // Proves that the list gives a figure before the null goes in; otherwise a zero afterwards
        // would show nothing.
        ASSERT_NE(entry.call(items), 0);
        // A single null spoils the whole result: the eight good samples behind it are not used on
        // their own.
        items.insert(items.begin(), nullptr);
        EXPECT_EQ(entry.call(items), 0);
    }
}

TEST_F(GlobalServiceEntryTest, FewerThanTwoSamplesGiveZero)
{
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.call({}), 0);
        // An idle sample 3 minutes old would give 3 for the time since the last charge if one
        // sample were enough.
        EXPECT_EQ(entry.call({Sample("Idle", At(11, 57), 50, 1000)}), 0);
        EXPECT_EQ(entry.call({nullptr}), 0);
    }
}

} // namespace
