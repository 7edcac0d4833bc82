/*
 * Checks what SysfsPowerManager works out from a tree of power supply files: status, whole percent
 * and remaining discharge time. Prepared fixture trees cover the range of battery states, while
 * small trees written on the spot cover rounding and a rate of zero. A last test reads one tree
 * through both the manager and SysfsBattery, so that the two cannot drift apart.
 */
#include "PowerSupplyTree.h"

#include "platform/power/SysfsBattery.h"
#include "platform/power/SysfsPowerManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Platform::TimeSpan;
using Platform::Power::BatteryStatus;
using Platform::Power::SysfsBattery;
using Platform::Power::SysfsPowerManager;

namespace {

// One fixture tree and the answers expected from it. The fixture name also becomes the test's
// name, so it has to be unique and keep to letters, digits and underscores.
struct ManagerCase {
    const char* fixture;
    BatteryStatus status;
    int percent;
    std::optional<double> remainingMinutes; // nothing: TimeSpan::MaxValue()
};

class SysfsPowerManagerFixtures : public ::testing::TestWithParam<ManagerCase> {};

TEST_P(SysfsPowerManagerFixtures, AnswersFromTheTree)
{
    const ManagerCase& c = GetParam();
    SysfsPowerManager manager(PowerSupplyTree::Fixture(c.fixture));
    EXPECT_EQ(manager.BatteryStatus(), c.status);
    EXPECT_EQ(manager.RemainingChargePercent(), c.percent);
    const TimeSpan remaining = manager.RemainingDischargeTime();
    if (c.remainingMinutes) {
        // The tolerance allows for a time held in whole ticks: 14060 / 7410 * 60 is about 113.846
        // minutes and does not come out even.
        EXPECT_NEAR(remaining.TotalMinutes(), *c.remainingMinutes, 0.001);
    } else {
        EXPECT_EQ(remaining, TimeSpan::MaxValue());
    }
}

// The time is remaining energy over rate: 30000 mWh at 7500 mW lasts 4 hours, the 240 minutes of
// the first row. Charging, idle and absent batteries have no time to give. Without a battery the
// percent is 100, not 0.
INSTANTIATE_TEST_SUITE_P(
    Trees, SysfsPowerManagerFixtures,
    ::testing::Values(ManagerCase{"discharging", BatteryStatus::Discharging, 67, 240.0},
                      // 14060 mWh at 7410 mW.
                      ManagerCase{"charge_mode", BatteryStatus::Discharging, 50, 14060.0 / 7410.0 * 60.0},
                      ManagerCase{"unknown_half_mains_offline", BatteryStatus::Discharging, 50, 240.0},
                      ManagerCase{"capacity_fallback", BatteryStatus::Discharging, 40, 120.0},
                      ManagerCase{"charging", BatteryStatus::Charging, 50, std::nullopt},
                      ManagerCase{"full", BatteryStatus::Idle, 100, std::nullopt},
                      ManagerCase{"skipped_supplies", BatteryStatus::Idle, 100, std::nullopt},
                      // Discharging, but with nothing to divide.
                      ManagerCase{"malformed_energy_now", BatteryStatus::Discharging, 100, std::nullopt},
                      ManagerCase{"capacity_only", BatteryStatus::Discharging, 73, std::nullopt},
                      ManagerCase{"no_battery", BatteryStatus::NotPresent, 100, std::nullopt},
                      ManagerCase{"no_such_folder", BatteryStatus::NotPresent, 100, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.fixture); });

// One charge level and the percent it rounds to. The level is text in microwatt-hours, as the file
// holds it.
struct PercentCase {
    const char* name;
    const char* energyNow; // of 40 Wh full
    int percent;
};

class SysfsPowerManagerPercent : public ::testing::TestWithParam<PercentCase> {};

// A half goes up, so 62.5 gives 63. A charge above full is not capped: 41900000 of 40000000 is
// 104.75 % and gives 105.
TEST_P(SysfsPowerManagerPercent, RoundsToTheNearestWholePercent)
{
    PowerSupplyTree tree;
    tree.WriteBattery("BAT0",
                      {{"status", "Discharging"}, {"energy_full", "40000000"}, {"energy_now", GetParam().energyNow}});
    EXPECT_EQ(SysfsPowerManager(tree.Path()).RemainingChargePercent(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Levels, SysfsPowerManagerPercent,
                         ::testing::Values(PercentCase{"Down", "34568000", 86},   // 86.42
                                           PercentCase{"HalfUp", "25000000", 63}, // 62.5
                                           PercentCase{"Up", "25196000", 63},     // 62.99
                                           PercentCase{"Empty", "0", 0},
                                           PercentCase{"AboveFull", "41900000", 105}), // 104.75
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Dividing by this rate is impossible, so the answer has to be the same MaxValue that stands for
// no known time.
TEST(SysfsPowerManager, NoTimeWhenTheRateIsZero)
{
    PowerSupplyTree tree;
    tree.WriteBattery(
        "BAT0",
        {{"status", "Discharging"}, {"energy_full", "40000000"}, {"energy_now", "20000000"}, {"power_now", "0"}});
    EXPECT_EQ(SysfsPowerManager(tree.Path()).RemainingDischargeTime(), TimeSpan::MaxValue());
}

TEST(SysfsPowerManager, AgreesWithTheBatteryOverTheSameTree)
{
    const auto folder = PowerSupplyTree::Fixture("discharging");
    SysfsBattery battery(folder);
    SysfsPowerManager manager(folder);
    const auto report = battery.GetReport();
    EXPECT_EQ(report.Status(), manager.BatteryStatus());
    EXPECT_EQ(report.RemainingCapacityInMilliwattHours(), 30000);
    // The report gives the rate a sign, negative while discharging, whereas the manager's
    // remaining time comes out positive.
    EXPECT_EQ(report.ChargeRateInMilliwatts(), -7500);
}

} // namespace
