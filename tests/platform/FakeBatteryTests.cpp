/*
 * Drives FakeBattery and FakePowerManager through their setters and checks that their getters give
 * the same values back. The event test shows that setting aside, handlers run when the test raises
 * the event. The last test shares one FakeBattery between a writing and a reading thread, so it
 * needs reports to be stored and read as whole units.
 */
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"

#include <gtest/gtest.h>

#include <thread>

using Platform::TimeSpan;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Platform::Power::FakeBattery;
using Platform::Power::FakePowerManager;

namespace {

TEST(FakeBattery, ReportsWhatIsSet)
{
    FakeBattery battery;
    EXPECT_EQ(battery.GetReport().Status(), BatteryStatus::NotPresent);
    battery.SetReport(BatteryReport(BatteryStatus::Charging, {50000, 45000, 20000, 12000}));
    const auto report = battery.GetReport();
    EXPECT_EQ(report.Status(), BatteryStatus::Charging);
    EXPECT_EQ(report.RemainingCapacityInMilliwattHours(), 20000);
    EXPECT_EQ(report.ChargeRateInMilliwatts(), 12000);
}

TEST(FakeBattery, RaisesOnDemand)
{
    FakeBattery battery;
    int raised = 0;
    const auto token = battery.ReportUpdated().Add([&] { ++raised; });
    battery.RaiseReportUpdated();
    // The token from Add is what identifies the handler; the second raise finds it gone, so the
    // count stays at 1.
    battery.ReportUpdated().Remove(token);
    battery.RaiseReportUpdated();
    EXPECT_EQ(raised, 1);
}

TEST(FakePowerManager, StartsWithoutABatteryAndAnswersWhatIsSet)
{
    FakePowerManager manager;
    EXPECT_EQ(manager.BatteryStatus(), BatteryStatus::NotPresent);
    EXPECT_EQ(manager.RemainingChargePercent(), 100);
    EXPECT_EQ(manager.RemainingDischargeTime(), TimeSpan::MaxValue());

    manager.SetBatteryStatus(BatteryStatus::Discharging);
    manager.SetRemainingChargePercent(37);
    // Ticks times 90 makes this an hour and a half.
    manager.SetRemainingDischargeTime(TimeSpan(90 * TimeSpan::TicksPerMinute));
    EXPECT_EQ(manager.BatteryStatus(), BatteryStatus::Discharging);
    EXPECT_EQ(manager.RemainingChargePercent(), 37);
    EXPECT_EQ(manager.RemainingDischargeTime(), TimeSpan(90 * TimeSpan::TicksPerMinute));
}

TEST(FakeBatteryConcurrency, SetAndReadFromTwoThreads)
{
    FakeBattery battery;
    std::thread writer([&] {
        for (int i = 1; i <= 1000; ++i) {
            battery.SetReport(BatteryReport(BatteryStatus::Discharging, {50000, 45000, i, -i}));
        }
    });
    for (int i = 0; i < 1000; ++i) {
        const auto report = battery.GetReport();
        // The reader may run before the first write and see NotPresent; this check keeps it from
        // dereferencing values that report may lack.
        if (report.Status() == BatteryStatus::Discharging) {
            // Never a torn report: the rate always belongs to its remaining capacity.
            ASSERT_EQ(*report.ChargeRateInMilliwatts(), -*report.RemainingCapacityInMilliwattHours());
        }
    }
    // Only after the join is the last write, with i at 1000, sure to be the one read below.
    writer.join();
    EXPECT_EQ(battery.GetReport().RemainingCapacityInMilliwattHours(), 1000);
}

} // namespace
