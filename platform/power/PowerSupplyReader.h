#pragma once

#include "platform/power/BatterySnapshotSource.h"

#include <filesystem>

namespace Platform::Power {

// Reads the kernel's power-supply class folder (one sub-folder per supply) into one aggregate
// snapshot of the system batteries.
class PowerSupplyReader final : public BatterySnapshotSource {
public:
    explicit PowerSupplyReader(std::filesystem::path folder = DefaultFolder());

    // $ZANDRELL_POWER_SUPPLY when set and not empty, else /sys/class/power_supply.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return folder_; }
    BatterySnapshot Read() const override;

private:
    std::filesystem::path folder_;
};

} // namespace Platform::Power
