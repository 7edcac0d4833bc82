#pragma once

#include "platform/power/PowerSupplyReader.h"
#include "platform/power/SnapshotBattery.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>

namespace Platform::Power {

// The aggregate of the system batteries in a power-supply class folder.
class SysfsBattery final : public SnapshotBattery {
public:
    explicit SysfsBattery(std::filesystem::path folder = PowerSupplyReader::DefaultFolder(),
                          std::chrono::milliseconds pollInterval = BatteryWatcher::DefaultInterval)
        : SnapshotBattery(std::make_shared<PowerSupplyReader>(std::move(folder)), pollInterval)
    {}
};

} // namespace Platform::Power
