#pragma once

#include "platform/power/SimulatedBatteryModel.h"
#include "platform/power/SnapshotBattery.h"

#include <chrono>
#include <memory>

namespace Platform::Power {

// The simulated battery (ZANDRELL_BATTERY=simulated), for machines without one.
class SimulatedBattery final : public SnapshotBattery {
public:
    explicit SimulatedBattery(std::chrono::milliseconds pollInterval = BatteryWatcher::DefaultInterval)
        : SnapshotBattery(std::make_shared<SimulatedBatteryModel>(), pollInterval)
    {}
};

} // namespace Platform::Power
