/*
 * Builds a polling battery by giving the snapshot base a reader of the chosen folder.
 */
#include "platform/power/SysfsBattery.h"

#include <memory>
#include <utility>

namespace Platform::Power {

SysfsBattery::SysfsBattery(std::filesystem::path folder, std::chrono::milliseconds pollInterval)
    : SnapshotBattery(std::make_shared<PowerSupplyReader>(std::move(folder)), pollInterval)
{
}

} // namespace Platform::Power
