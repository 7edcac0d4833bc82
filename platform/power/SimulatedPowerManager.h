#pragma once

#include "platform/power/SimulatedBatteryModel.h"
#include "platform/power/SnapshotPowerManager.h"

#include <memory>

namespace Platform::Power {

// The power manager of the simulated battery.
class SimulatedPowerManager final : public SnapshotPowerManager {
public:
    SimulatedPowerManager() : SnapshotPowerManager(std::make_shared<SimulatedBatteryModel>()) {}
};

} // namespace Platform::Power
