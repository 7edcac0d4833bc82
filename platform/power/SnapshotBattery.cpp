/*
 * Gives a watcher callbacks that read the source and raise the update event; GetReport takes its
 * own fresh reading.
 */
#include "platform/power/SnapshotBattery.h"

#include <utility>

namespace Platform::Power {

SnapshotBattery::SnapshotBattery(std::shared_ptr<const BatterySnapshotSource> source,
                                 std::chrono::milliseconds pollInterval)
    : source_(std::move(source)),
      watcher_([reader = source_] { return reader->Read(); }, [this] { reportUpdated_.Invoke(); })
{
    // Polling starts only after the members are constructed.
    watcher_.Start(pollInterval);
}

BatteryReport SnapshotBattery::GetReport()
{
    return source_->Read().Report();
}

} // namespace Platform::Power
