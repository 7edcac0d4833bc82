/*
 * Keeps the first reading of a wrapped source for later calls, and chooses between the simulated
 * battery and the power-supply reader as the machine's source.
 */
#include "platform/power/OneReadingSource.h"

#include "platform/power/PowerSupplyReader.h"
#include "platform/power/SimulatedBatteryModel.h"

#include <utility>

namespace Platform::Power {

OneReadingSource::OneReadingSource(std::shared_ptr<const BatterySnapshotSource> source) : source_(std::move(source)) {}

std::shared_ptr<const BatterySnapshotSource> OneReadingSource::MachineSource()
{
    if (SimulatedBatteryModel::IsSelected()) {
        return std::make_shared<SimulatedBatteryModel>();
    }
    return std::make_shared<PowerSupplyReader>();
}

BatterySnapshot OneReadingSource::Read() const
{
    // Held during the source's read, so threads that arrive together wait and receive the same
    // reading.
    std::lock_guard lock(mutex_);
    if (!reading_) {
        reading_ = source_->Read();
    }
    return *reading_;
}

} // namespace Platform::Power
