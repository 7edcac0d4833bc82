/*
 * Builds a power manager that answers from a new simulated model of its own.
 */
#include "platform/power/SimulatedPowerManager.h"

#include "platform/power/SimulatedBatteryModel.h"

#include <memory>

namespace Platform::Power {

SimulatedPowerManager::SimulatedPowerManager() : SnapshotPowerManager(std::make_shared<SimulatedBatteryModel>()) {}

} // namespace Platform::Power
