#pragma once

#include "platform/power/BatterySnapshotSource.h"
#include "platform/power/PowerManager.h"

#include <memory>

namespace Platform::Power {

// A power manager that answers each question from a fresh reading of a source.
class SnapshotPowerManager : public PowerManager {
public:
    explicit SnapshotPowerManager(std::shared_ptr<const BatterySnapshotSource> source);

    Power::BatteryStatus BatteryStatus() override;
    int RemainingChargePercent() override;
    TimeSpan RemainingDischargeTime() override;

private:
    std::shared_ptr<const BatterySnapshotSource> source_;
};

} // namespace Platform::Power
