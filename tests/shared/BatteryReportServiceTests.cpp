/*
 * Checks the calculations of BatteryReportService: the charge rate in percent per hour, the
 * minutes left and the battery's health. The calls are static and share no state, so each case
 * stands alone, with Reading building the items that some of them take. Several divisions by zero
 * are meant to come out as infinity or NaN and not as an error, and the tables pin which input
 * gives which.
 */
#include "shared/services/BatteryReportService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Shared::Models::BatteryReportItem;
using Shared::Services::BatteryReportService;

namespace {

// Expected where a positive number is divided by a full charge or a rate of 0.
constexpr double Inf = std::numeric_limits<double>::infinity();

BatteryReportItem Reading(BatteryStatus status, std::int32_t design, std::int32_t full, std::int32_t remaining,
                          std::int32_t rate)
{
    return BatteryReportItem(BatteryReport(status, {design, full, remaining, rate}));
}

void ExpectSame(double actual, double expected)
{
    // NaN is unequal even to itself, so it needs its own check; infinities compare normally with
    // ==.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        // Exact: the order of the operations shows in the last bits.
        EXPECT_EQ(actual, expected);
    }
}

// The full charge is the base of the percentage, and the rate may carry the sign of a discharge.
struct RateCase {
    const char* name;
    BatteryStatus status;
    std::int32_t full;
    std::int32_t rate;
    double expected;
};

class ChargeRateTable : public ::testing::TestWithParam<RateCase> {};

TEST_P(ChargeRateTable, GivesPercentPerHour)
{
    const RateCase& c = GetParam();
    // The design capacity of 60000 differs from every full charge in the table, so using the wrong
    // base would show: 1500 of 60000 is 2.5, not the expected 3.0.
    ExpectSame(BatteryReportService::GetChargeRateInPercentage(Reading(c.status, 60000, c.full, c.full / 2, c.rate)),
               c.expected);
}

// A rate below 50 counts as none: 49 of 50000 is 0.098 and would round to 0.1, yet 0 is expected.
// Idle and absent batteries give 0 even with a rate of 1500.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeRateTable,
    ::testing::Values(RateCase{"Charging", BatteryStatus::Charging, 50000, 1500, 3.0},
                      RateCase{"DischargingNegativeRate", BatteryStatus::Discharging, 50000, -1500, 3.0},
                      RateCase{"BelowThreshold", BatteryStatus::Charging, 50000, 49, 0.0},
                      RateCase{"AtThreshold", BatteryStatus::Charging, 50000, 50, 0.1},
                      // 78 / 40000 * 100 is 0.19499999999999998: divided first, it rounds down.
                      RateCase{"DividedBeforeTimesHundred", BatteryStatus::Charging, 40000, 78, 0.19},
                      RateCase{"Idle", BatteryStatus::Idle, 50000, 1500, 0.0},
                      RateCase{"NotPresent", BatteryStatus::NotPresent, 50000, 1500, 0.0},
                      RateCase{"NoFullCharge", BatteryStatus::Discharging, 0, -1200, Inf}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct RemainingCase {
    const char* name;
    double percent;
    double ratePerHour;
    BatteryStatus status;
    double expected;
};

class RemainingTimeTable : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingTimeTable, GivesMinutes)
{
    const RemainingCase& c = GetParam();
    ExpectSame(BatteryReportService::GetRemainingTimeInMinutes(c.percent, c.ratePerHour, c.status), c.expected);
}

// Charging counts up to 100, so (100 - 80) * 60 / 3 is 400 minutes; discharging counts down to 0,
// so 60 * 60 / 20 is 180. Without a rate a full battery gives 0 / 0, which is NaN, and 101 percent
// gives -60 / 0, which is minus infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemainingTimeTable,
    ::testing::Values(
        RemainingCase{"ChargingToFull", 80, 3, BatteryStatus::Charging, 400},
        RemainingCase{"DischargingToEmpty", 60, 20, BatteryStatus::Discharging, 180},
        RemainingCase{"DischargingWithoutRate", 60, 0, BatteryStatus::Discharging, Inf},
        RemainingCase{"FullWithoutRate", 100, 0, BatteryStatus::Charging, std::nan("")},
        RemainingCase{"AboveFullWithoutRate", 101, 0, BatteryStatus::Charging, -Inf},
        RemainingCase{"FullWithRate", 100, 5, BatteryStatus::Charging, 0},
        RemainingCase{"Idle", 50, 5, BatteryStatus::Idle, 0},
        RemainingCase{"NotPresent", 50, 5, BatteryStatus::NotPresent, 0},
        // Not rounded.
        RemainingCase{"Unrounded", 50, 7, BatteryStatus::Discharging, 50.0 * 60 / 7},
        // Not rounded, and times 60 before the division: the other orders give
        // 1698.0582524271847 and 1702.1359223300972.
        RemainingCase{"DischargingTimesSixtyFirst", 87.45, 3.09, BatteryStatus::Discharging, 1698.0582524271845},
        RemainingCase{"ChargingTimesSixtyFirst", 12.34, 3.09, BatteryStatus::Charging, 1702.135922330097}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BatteryReportService, HealthIsFullChargeOverDesign)
{
    EXPECT_DOUBLE_EQ(
        BatteryReportService::GetBatteryPhysicalPercentage(Reading(BatteryStatus::Idle, 57000, 51300, 0, 0)), 90.0);
    // A design capacity of 0 gives 0 here, unlike the rate percentage, where a full charge of 0
    // gives infinity.
    EXPECT_DOUBLE_EQ(BatteryReportService::GetBatteryPhysicalPercentage(Reading(BatteryStatus::Idle, 0, 51300, 0, 0)),
                     0.0);
    // Not capped: a new battery can hold more than its design capacity.
    EXPECT_DOUBLE_EQ(
        BatteryReportService::GetBatteryPhysicalPercentage(Reading(BatteryStatus::Idle, 40000, 41800, 0, 0)), 104.5);
    // Rounded to two places: 10001 / 30000 is 33.3366... percent.
    EXPECT_DOUBLE_EQ(
        BatteryReportService::GetBatteryPhysicalPercentage(Reading(BatteryStatus::Idle, 30000, 10001, 0, 0)), 33.34);
}

TEST(BatteryReportService, RatePercentageRoundsAndKeepsTheThreshold)
{
    // 1234.5 / 40000 is 3.08625 percent, rounded to 3.09.
    EXPECT_DOUBLE_EQ(BatteryReportService::GetRatePercentage(1234.5, 40000), 3.09);
    // The threshold applies to the rate, not to the result: 49.99 of 40000 would otherwise round
    // to 0.12.
    EXPECT_DOUBLE_EQ(BatteryReportService::GetRatePercentage(49.99, 40000), 0.0);
    EXPECT_DOUBLE_EQ(BatteryReportService::GetRatePercentage(50, 50000), 0.1);
    EXPECT_EQ(BatteryReportService::GetRatePercentage(1200, 0), Inf);
}

} // namespace
