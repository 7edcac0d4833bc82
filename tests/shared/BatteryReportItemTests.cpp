/*
 * Checks what BatteryReportItem makes of a raw BatteryReport. A table test builds one item per row
 * and compares the status, the capacities, the rate and the percentage; two single tests cover an
 * unreadable report and a replaced status. Missing measurements are expected as 0 and negative
 * ones as magnitudes, while the percentage keeps its sign.
 */
#include "shared/models/BatteryReportItem.h"

#include <gtest/gtest.h>

#include <limits>

using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Shared::Models::BatteryReportItem;

namespace {

// The measurements go in and the remaining numbers must come out, both in the order design, full,
// remaining, rate. The input may be negative or absent, so the expected values are listed apart.
struct ReadingCase {
    const char* name;
    BatteryStatus status;
    BatteryReport::Measurements measurements;
    std::int32_t design, full, remaining, rate;
    double percent;
};

class BatteryReportItemTable : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(BatteryReportItemTable, ReadsTheReport)
{
    const ReadingCase& c = GetParam();
    const BatteryReportItem item(BatteryReport(c.status, c.measurements));
    EXPECT_EQ(item.Status(), c.status);
    EXPECT_EQ(item.DesignCapacity(), c.design);
    EXPECT_EQ(item.FullChargeCapacity(), c.full);
    EXPECT_EQ(item.RemainingCapacity(), c.remaining);
    EXPECT_EQ(item.ChargeRate(), c.rate);
    // Compared with a few units of tolerance in the last place, because the percentage is a
    // floating-point result: 4321 of 5000 gives 86.42.
    EXPECT_DOUBLE_EQ(item.BatteryPercent(), c.percent);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatteryReportItemTable,
    ::testing::Values(
        ReadingCase{"Charging", BatteryStatus::Charging, {50000, 5000, 4321, 1500}, 50000, 5000, 4321, 1500, 86.42},
        // The rate comes negative while discharging; the reading keeps its magnitude and the same percentage.
        ReadingCase{
            "Discharging", BatteryStatus::Discharging, {50000, 5000, 4321, -1500}, 50000, 5000, 4321, 1500, 86.42},
        ReadingCase{
            "NoFullCharge", BatteryStatus::Discharging, {50000, std::nullopt, 4321, -900}, 50000, 0, 4321, 900, 0.0},
        ReadingCase{"NoMeasurement", BatteryStatus::Idle, {}, 0, 0, 0, 0, 0.0},
        ReadingCase{"NotPresent", BatteryStatus::NotPresent, {}, 0, 0, 0, 0, 0.0},
        // A battery can report more than full; the percentage is not capped.
        ReadingCase{"AboveFull", BatteryStatus::Idle, {40000, 40000, 41000, 0}, 40000, 40000, 41000, 0, 102.5},
        // Percentage from the values as read, magnitudes afterwards: a negative remaining gives a negative percentage.
        ReadingCase{"NegativeCapacity", BatteryStatus::Idle, {-100, 1000, -250, 0}, 100, 1000, 250, 0, -25.0},
        // No positive counterpart exists for the lowest integer; it is capped instead of overflowing.
        ReadingCase{"LowestRate",
                    BatteryStatus::Discharging,
                    {1000, 1000, 500, std::numeric_limits<std::int32_t>::min()},
                    1000,
                    1000,
                    500,
                    std::numeric_limits<std::int32_t>::max(),
                    50.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BatteryReportItem, UnreadableReportGivesZerosWithItsStatus)
{
    const BatteryReportItem item(BatteryReport::Unreadable(BatteryStatus::Charging));
    EXPECT_EQ(item.Status(), BatteryStatus::Charging);
    EXPECT_EQ(item.DesignCapacity(), 0);
    EXPECT_EQ(item.FullChargeCapacity(), 0);
    EXPECT_EQ(item.RemainingCapacity(), 0);
    EXPECT_EQ(item.ChargeRate(), 0);
    // Full charge is 0 here. A bare 0 / 0 would give NaN, which equals nothing, so this fails
    // unless that division is avoided.
    EXPECT_EQ(item.BatteryPercent(), 0.0);
}

TEST(BatteryReportItem, StatusCanBeReplaced)
{
    BatteryReportItem item(BatteryReport(BatteryStatus::Charging, {1, 1, 1, 1}));
    // Replacing the status must leave the readings alone: the rate of 1 is still there although
    // the battery is now idle.
    item.SetStatus(BatteryStatus::Idle);
    EXPECT_EQ(item.Status(), BatteryStatus::Idle);
    EXPECT_EQ(item.ChargeRate(), 1);
}

} // namespace
