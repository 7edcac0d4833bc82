#pragma once

#include "platform/power/Battery.h"
#include "platform/power/BatterySnapshotSource.h"

#include <memory>
#include <utility>

namespace Platform::Power {

// A battery that answers from a source and never raises ReportUpdated: nothing polls it, so a
// process that only asks once starts no thread for it.
class SourceBattery final : public Battery {
public:
    explicit SourceBattery(std::shared_ptr<const BatterySnapshotSource> source) : source_(std::move(source)) {}

    BatteryReport GetReport() override { return source_->Read().Report(); }

private:
    std::shared_ptr<const BatterySnapshotSource> source_;
};

} // namespace Platform::Power
