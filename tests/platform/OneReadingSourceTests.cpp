#include "platform/power/OneReadingSource.h"
#include "platform/power/SnapshotPowerManager.h"
#include "platform/power/SourceBattery.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>

using Platform::Power::BatteryReport;
using Platform::Power::BatterySnapshot;
using Platform::Power::BatteryStatus;
using Platform::Power::OneReadingSource;

namespace {

// Drains by 1000 mWh at every read, so a second read shows.
class DrainingSource final : public Platform::Power::BatterySnapshotSource {
public:
    BatterySnapshot Read() const override
    {
        const int n = reads.fetch_add(1);
        const std::int32_t remaining = 30000 - 1000 * n;
        return BatterySnapshot(BatteryReport(BatteryStatus::Discharging, {50000, 45000, remaining, -9000}),
                               remaining * 100.0 / 45000);
    }
    mutable std::atomic<int> reads{0};
};

TEST(OneReadingSource, BatteryAndPowerManagerAnswerFromTheFirstReading)
{
    const auto machine = std::make_shared<DrainingSource>();
    const auto reading = std::make_shared<OneReadingSource>(machine);
    Platform::Power::SourceBattery battery(reading);
    Platform::Power::SnapshotPowerManager powerManager(reading);
    EXPECT_EQ(machine->reads, 0); // nothing is read before someone asks

    EXPECT_EQ(battery.GetReport().RemainingCapacityInMilliwattHours(), std::optional<std::int32_t>(30000));
    EXPECT_EQ(powerManager.BatteryStatus(), BatteryStatus::Discharging);
    EXPECT_EQ(powerManager.RemainingChargePercent(), 67);
    // 30000 mWh at 9000 mW: 200 minutes.
    EXPECT_EQ(powerManager.RemainingDischargeTime().TotalMinutes(), 200.0);
    EXPECT_EQ(battery.GetReport().RemainingCapacityInMilliwattHours(), std::optional<std::int32_t>(30000));
    EXPECT_EQ(machine->reads, 1);
}

} // namespace
