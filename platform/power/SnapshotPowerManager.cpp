#include "platform/power/SnapshotPowerManager.h"

#include <utility>

namespace Platform::Power {

SnapshotPowerManager::SnapshotPowerManager(std::shared_ptr<const BatterySnapshotSource> source)
    : source_(std::move(source))
{}

Power::BatteryStatus SnapshotPowerManager::BatteryStatus()
{
    return source_->Read().Report().Status();
}

int SnapshotPowerManager::RemainingChargePercent()
{
    // Without a battery (or a level) the machine runs on mains: report it as full.
    return source_->Read().WholePercent().value_or(100);
}

TimeSpan SnapshotPowerManager::RemainingDischargeTime()
{
    return source_->Read().RemainingDischargeTime();
}

} // namespace Platform::Power
