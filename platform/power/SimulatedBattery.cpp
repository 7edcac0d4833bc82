/*
 * Builds a polling battery by giving the snapshot base a new simulated model as its source.
 */
#include "platform/power/SimulatedBattery.h"

#include "platform/power/SimulatedBatteryModel.h"

#include <memory>

namespace Platform::Power {

SimulatedBattery::SimulatedBattery(std::chrono::milliseconds pollInterval)
    : SnapshotBattery(std::make_shared<SimulatedBatteryModel>(), pollInterval)
{
}

} // namespace Platform::Power
