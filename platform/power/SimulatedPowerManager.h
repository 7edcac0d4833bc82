#pragma once

#include "platform/power/SnapshotPowerManager.h"

namespace Platform::Power {

// The power manager of the simulated battery.
class SimulatedPowerManager final : public SnapshotPowerManager {
public:
    SimulatedPowerManager();
};

} // namespace Platform::Power
