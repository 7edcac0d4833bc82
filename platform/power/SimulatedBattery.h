#pragma once

#include "platform/power/SnapshotBattery.h"

#include <chrono>

namespace Platform::Power {

// The simulated battery (ZANDRELL_BATTERY=simulated), for machines without one.
class SimulatedBattery final : public SnapshotBattery {
public:
    explicit SimulatedBattery(std::chrono::milliseconds pollInterval = BatteryWatcher::DefaultInterval);
};

} // namespace Platform::Power
