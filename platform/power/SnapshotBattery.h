#pragma once

#include "platform/power/Battery.h"
#include "platform/power/BatterySnapshotSource.h"
#include "platform/power/BatteryWatcher.h"

#include <chrono>
#include <memory>

namespace Platform::Power {

// A battery that reads its reports from a source and raises ReportUpdated from a watcher's
// thread when a reading changed.
class SnapshotBattery : public Battery {
public:
    SnapshotBattery(std::shared_ptr<const BatterySnapshotSource> source, std::chrono::milliseconds pollInterval);

    BatteryReport GetReport() override;

private:
    std::shared_ptr<const BatterySnapshotSource> source_;
    BatteryWatcher watcher_; // after source_: stops before the source goes
};

} // namespace Platform::Power
