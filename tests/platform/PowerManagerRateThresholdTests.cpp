#include "PowerSupplyTree.h"

#include "platform/power/BatterySnapshot.h"
#include "platform/power/BatterySnapshotSource.h"
#include "platform/power/SnapshotPowerManager.h"
#include "platform/power/SysfsPowerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using Platform::TimeSpan;
using Platform::Power::BatteryReport;
using Platform::Power::BatterySnapshot;
using Platform::Power::BatterySnapshotSource;
using Platform::Power::BatteryStatus;
using Platform::Power::SnapshotPowerManager;
using Platform::Power::SysfsPowerManager;

namespace {

constexpr int RemainingMilliwattHours = 4000;

struct RateCase {
    const char* name;
    int rateMilliwatts;
    std::optional<double> minutes; // nothing: no estimate
};

// Below 50 mW the system counts no rate at all, so a 30 mW trickle must not read as days left.
const RateCase Rates[] = {
    {"Zero", 0, std::nullopt},
    {"One", 1, std::nullopt},
    {"Thirty", 30, std::nullopt},
    {"FortyNine", 49, std::nullopt},
    {"Fifty", 50, RemainingMilliwattHours / 50.0 * 60.0},
    {"FiftyOne", 51, RemainingMilliwattHours / 51.0 * 60.0},
};

void ExpectEstimate(TimeSpan remaining, const RateCase& c)
{
    if (c.minutes) {
        EXPECT_NEAR(remaining.TotalMinutes(), *c.minutes, 0.001);
    } else {
        EXPECT_EQ(remaining, TimeSpan::MaxValue());
    }
}

class FixedSource final : public BatterySnapshotSource {
public:
    explicit FixedSource(BatterySnapshot snapshot) : snapshot_(std::move(snapshot)) {}
    BatterySnapshot Read() const override { return snapshot_; }

private:
    BatterySnapshot snapshot_;
};

class DischargeRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(DischargeRates, SysfsManagerHasNoEstimateBelowTheThreshold)
{
    PowerSupplyTree tree;
    // Energy mode, µWh and µW.
    tree.WriteBattery("BAT0", {{"status", "Discharging"},
                               {"energy_full", "40000000"},
                               {"energy_now", std::to_string(RemainingMilliwattHours * 1000)},
                               {"power_now", std::to_string(GetParam().rateMilliwatts * 1000)}});
    ExpectEstimate(SysfsPowerManager(tree.Path()).RemainingDischargeTime(), GetParam());
}

TEST_P(DischargeRates, SnapshotManagerHasNoEstimateBelowTheThreshold)
{
    // Discharging rates come negative from the report; the estimate must not care.
    const BatteryReport report(BatteryStatus::Discharging,
                               {40000, 40000, RemainingMilliwattHours, -GetParam().rateMilliwatts});
    SnapshotPowerManager manager(std::make_shared<FixedSource>(BatterySnapshot(report, 10.0)));
    ExpectEstimate(manager.RemainingDischargeTime(), GetParam());
    ExpectEstimate(BatterySnapshot(report, 10.0).RemainingDischargeTime(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rates, DischargeRates, ::testing::ValuesIn(Rates),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
