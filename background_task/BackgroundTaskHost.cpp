/*
 * Runs a background task on its own thread and waits for it up to a deadline, after optionally
 * pointing battery and power lookups at one shared reading.
 */
#include "background_task/BackgroundTaskHost.h"

#include "platform/background/BackgroundTaskInstance.h"
#include "platform/foundation/DebugLog.h"
#include "platform/power/Battery.h"
#include "platform/power/OneReadingSource.h"
#include "platform/power/PowerManager.h"
#include "platform/power/SnapshotPowerManager.h"
#include "platform/power/SourceBattery.h"

#include <thread>
#include <utility>

namespace BackgroundTask {

using Platform::Background::BackgroundTaskInstance;

void BackgroundTaskHost::UseOneBatteryReading()
{
    using namespace Platform::Power;
    // Both overrides hold this same source. They must be in place before the task starts looking
    // up its battery.
    const auto reading = std::make_shared<OneReadingSource>(OneReadingSource::MachineSource());
    Battery::OverrideAggregateBattery(std::make_shared<SourceBattery>(reading));
    PowerManager::OverrideCurrent(std::make_shared<SnapshotPowerManager>(reading));
}

BackgroundTaskHost::Outcome BackgroundTaskHost::RunTask(std::shared_ptr<Platform::Background::IBackgroundTask> task,
                                                        std::chrono::steady_clock::duration deadline)
{
    // Fixed before the thread is created, so starting it counts against the deadline.
    const auto until = std::chrono::steady_clock::now() + deadline;
    auto instance = std::make_shared<BackgroundTaskInstance>();
    // The thread owns what it uses, so it stays safe when the host gives up waiting for it.
    std::thread runner([task = std::move(task), instance] {
        try {
            task->Run(*instance);
        } catch (...) {
            Platform::DebugLog::Swallowed("background");
            // A task that throws has still returned from Run.
        }
        // Placed after the try block so that a throwing task is also marked; otherwise the wait
        // would last until the deadline.
        instance->MarkRunReturned();
    });
    if (!instance->WaitUntilFinished(until)) {
        // Destroying a joinable std::thread terminates the process, so the runner is detached
        // before returning.
        runner.detach();
        return Outcome::TimedOut;
    }
    runner.join();
    return Outcome::Completed;
}

} // namespace BackgroundTask
