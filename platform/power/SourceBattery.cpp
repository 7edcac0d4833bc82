/*
 * Answers each report request with a fresh reading of the source, keeping no earlier result.
 */
#include "platform/power/SourceBattery.h"

#include <utility>

namespace Platform::Power {

SourceBattery::SourceBattery(std::shared_ptr<const BatterySnapshotSource> source) : source_(std::move(source)) {}

BatteryReport SourceBattery::GetReport()
{
    return source_->Read().Report();
}

} // namespace Platform::Power
