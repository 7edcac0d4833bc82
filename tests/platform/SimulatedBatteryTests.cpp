/*
 * Checks that the simulated battery depends on nothing but the time. SimulatedBatteryModel::At
 * turns a moment into a snapshot, and the battery and the power manager have to give what that
 * snapshot gives for the current clock. The tests put a FakeClock in place through
 * ScopedClockOverride before they read either of them. One test walks a whole cycle minute by
 * minute to see that charge, rate, status and remaining time fit together. The last one covers the
 * environment variable that selects the simulation.
 */
#include "support/ScopedEnvironment.h"

#include "platform/foundation/ScopedClockOverride.h"
#include "platform/power/SimulatedBattery.h"
#include "platform/power/SimulatedBatteryModel.h"
#include "platform/power/SimulatedPowerManager.h"
#include "testing/platform/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::FakeClock;
using Platform::ScopedClockOverride;
using Platform::TimeSpan;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Platform::Power::SimulatedBattery;
using Platform::Power::SimulatedBatteryModel;
using Platform::Power::SimulatedPowerManager;

namespace {

// Integer division drops the part of the cycle already run. With a cycle of 10 ticks, 27 would
// become 27 / 10 * 10 = 20. A moment exactly on a boundary comes back unchanged.
DateTime CycleStartBefore(const DateTime& utc)
{
    const std::int64_t cycle = SimulatedBatteryModel::CycleDuration.Ticks();
    return DateTime(utc.Ticks() / cycle * cycle, DateTimeKind::Utc);
}

// Compares field by field with EXPECT, so one run shows every field that differs. The capacities
// and the rate are optionals, and two empty ones count as equal.
void ExpectSameReport(const BatteryReport& a, const BatteryReport& b)
{
    EXPECT_EQ(a.Status(), b.Status());
    EXPECT_EQ(a.DesignCapacityInMilliwattHours(), b.DesignCapacityInMilliwattHours());
    EXPECT_EQ(a.FullChargeCapacityInMilliwattHours(), b.FullChargeCapacityInMilliwattHours());
    EXPECT_EQ(a.RemainingCapacityInMilliwattHours(), b.RemainingCapacityInMilliwattHours());
    EXPECT_EQ(a.ChargeRateInMilliwatts(), b.ChargeRateInMilliwatts());
}

const DateTime Moment(2027, 3, 14, 9, 26, 53, 0, DateTimeKind::Utc);

TEST(SimulatedBattery, SameClockSameBattery)
{
    ScopedClockOverride clock(std::make_shared<FakeClock>(Moment));
    SimulatedBattery battery;
    SimulatedBattery other;
    SimulatedPowerManager manager;
    // Computed from the moment itself, not through the clock, so it stands as an independent
    // answer for the three objects above.
    const auto expected = SimulatedBatteryModel::At(Moment);

    ExpectSameReport(battery.GetReport(), expected.Report());
    ExpectSameReport(other.GetReport(), expected.Report());
    EXPECT_EQ(manager.BatteryStatus(), expected.Report().Status());
    EXPECT_EQ(manager.RemainingChargePercent(), expected.WholePercent());
    EXPECT_EQ(manager.RemainingDischargeTime(), expected.RemainingDischargeTime());
}

TEST(SimulatedBattery, FollowsTheClock)
{
    // Begins at a cycle boundary because the charge must be falling during the hour that follows.
    // From an arbitrary moment the battery might be charging or full, and the comparison below
    // would not hold.
    const auto clock = std::make_shared<FakeClock>(CycleStartBefore(Moment));
    ScopedClockOverride scoped(clock);
    SimulatedPowerManager manager;
    const int before = manager.RemainingChargePercent();
    clock->Advance(TimeSpan(TimeSpan::TicksPerHour));
    EXPECT_LT(manager.RemainingChargePercent(), before);
}

TEST(SimulatedBattery, RepeatsEachCycle)
{
    const auto now = SimulatedBatteryModel::At(Moment);
    const auto later = SimulatedBatteryModel::At(Moment + SimulatedBatteryModel::CycleDuration);
    ExpectSameReport(now.Report(), later.Report());
}

TEST(SimulatedBattery, PlausibleAcrossACycle)
{
    const DateTime start = CycleStartBefore(Moment);
    std::set<BatteryStatus> seen;
    std::optional<double> previousPercent;
    // Both extremes start at the wrong end, so the first discharging minute replaces them. If no
    // minute discharged, they would stay that way round and the comparison after the loop would
    // fail.
    std::int32_t lowestLoad = INT32_MAX;
    std::int32_t highestLoad = 0;
    const std::int64_t minutes = SimulatedBatteryModel::CycleDuration.Ticks() / TimeSpan::TicksPerMinute;
    // The end is included, so for a cycle of whole minutes the last step is the first moment of
    // the next cycle, and the jump check also covers the wrap.
    for (std::int64_t minute = 0; minute <= minutes; ++minute) {
        const auto snapshot = SimulatedBatteryModel::At(start + TimeSpan(minute * TimeSpan::TicksPerMinute));
        const BatteryReport& report = snapshot.Report();
        SCOPED_TRACE(minute);
        seen.insert(report.Status());
        EXPECT_EQ(report.DesignCapacityInMilliwattHours(), 50000);
        EXPECT_EQ(report.FullChargeCapacityInMilliwattHours(), 45000);
        // ASSERT rather than EXPECT, because the optionals are dereferenced further down.
        ASSERT_TRUE(report.RemainingCapacityInMilliwattHours().has_value());
        ASSERT_TRUE(report.ChargeRateInMilliwatts().has_value());
        const std::int32_t rate = *report.ChargeRateInMilliwatts();

        ASSERT_TRUE(snapshot.Percent().has_value());
        EXPECT_GE(*snapshot.Percent(), 0.0);
        EXPECT_LE(*snapshot.Percent(), 100.0);
        // The first minute has nothing to compare with. At the highest load allowed below, 15000
        // mW, a minute takes 250 mWh, about 0.56 % of 45000, so the bound of 2.0 leaves room for
        // steady change but catches a leap.
        if (previousPercent) {
            EXPECT_LT(std::abs(*snapshot.Percent() - *previousPercent), 2.0); // no jumps
        }
        previousPercent = snapshot.Percent();

        switch (report.Status()) {
        case BatteryStatus::Discharging:
            EXPECT_LT(rate, 0);
            // The rate is negative while discharging, so it is negated to get the load: -8000 mW
            // counts as 8000.
            lowestLoad = std::min(lowestLoad, -rate);
            highestLoad = std::max(highestLoad, -rate);
            EXPECT_LT(snapshot.RemainingDischargeTime(), TimeSpan(12 * TimeSpan::TicksPerHour));
            break;
        case BatteryStatus::Charging:
            EXPECT_GT(rate, 0);
            // MaxValue stands for no discharge time to give, as the battery is not running down.
            EXPECT_EQ(snapshot.RemainingDischargeTime(), TimeSpan::MaxValue());
            break;
        case BatteryStatus::Idle:
            EXPECT_EQ(rate, 0);
            // Idle goes with a full battery here; resting at a partial charge would fail.
            EXPECT_EQ(snapshot.WholePercent(), 100);
            break;
        case BatteryStatus::NotPresent:
            ADD_FAILURE() << "the simulated battery is always there";
            break;
        }
    }
    // Each of the three states has to turn up at least once in the cycle, otherwise some cases of
    // the switch would have checked nothing.
    EXPECT_EQ(seen, (std::set{BatteryStatus::Discharging, BatteryStatus::Idle, BatteryStatus::Charging}));
    // A varying load, but a laptop's: watts, not tens of watts.
    EXPECT_LT(lowestLoad, highestLoad);
    EXPECT_GT(lowestLoad, 3000);
    EXPECT_LT(highestLoad, 15000);
}

TEST(SimulatedBattery, SelectedByTheEnvironment)
{
    {
        TestSupport::ScopedEnvironment mode("ZANDRELL_BATTERY", "simulated");
        EXPECT_TRUE(SimulatedBatteryModel::IsSelected());
    }
    {
        // A variable that is set but empty has to count the same as one that is not set at all,
        // which is the case after this block.
        TestSupport::ScopedEnvironment mode("ZANDRELL_BATTERY", "");
        EXPECT_FALSE(SimulatedBatteryModel::IsSelected());
    }
    TestSupport::ScopedEnvironment mode("ZANDRELL_BATTERY", std::nullopt);
    EXPECT_FALSE(SimulatedBatteryModel::IsSelected());
}

} // namespace
