#pragma once

#include "platform/power/PowerSupplyReader.h"
#include "platform/power/SnapshotPowerManager.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace Platform::Power {

// The power manager over the system batteries in a power-supply class folder.
class SysfsPowerManager final : public SnapshotPowerManager {
public:
    explicit SysfsPowerManager(std::filesystem::path folder = PowerSupplyReader::DefaultFolder())
        : SnapshotPowerManager(std::make_shared<PowerSupplyReader>(std::move(folder)))
    {}
};

} // namespace Platform::Power
