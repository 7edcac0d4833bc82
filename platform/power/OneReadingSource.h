#pragma once

#include "platform/power/BatterySnapshotSource.h"

#include <memory>
#include <mutex>
#include <optional>

namespace Platform::Power {

// Reads another source once, at the first Read(), and gives that reading from then on: for a
// short process whose battery and power manager must agree and need not follow the machine.
class OneReadingSource final : public BatterySnapshotSource {
public:
    explicit OneReadingSource(std::shared_ptr<const BatterySnapshotSource> source);

    // The simulated battery when ZANDRELL_BATTERY=simulated, else the power-supply folder.
    static std::shared_ptr<const BatterySnapshotSource> MachineSource();

    BatterySnapshot Read() const override;

private:
    std::shared_ptr<const BatterySnapshotSource> source_;
    mutable std::mutex mutex_;
    mutable std::optional<BatterySnapshot> reading_;
};

} // namespace Platform::Power
