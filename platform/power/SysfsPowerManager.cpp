/*
 * Builds a power manager whose answers come from a reader of the chosen folder.
 */
#include "platform/power/SysfsPowerManager.h"

#include <memory>
#include <utility>

namespace Platform::Power {

SysfsPowerManager::SysfsPowerManager(std::filesystem::path folder)
    : SnapshotPowerManager(std::make_shared<PowerSupplyReader>(std::move(folder)))
{
}

} // namespace Platform::Power
