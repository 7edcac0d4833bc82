#pragma once

#include "platform/background/IBackgroundTask.h"

#include <chrono>
#include <memory>

namespace BackgroundTask {

// Runs one task the way the platform does: on a thread of its own, with an instance whose
// deferrals keep it running, and never longer than the deadline.
class BackgroundTaskHost {
public:
    // Long enough for the slowest run (the settings store waits up to 10 s for a busy writer),
    // short enough that a stuck run cannot block the next timer for long.
    static constexpr std::chrono::seconds DefaultDeadline{60};

    enum class Outcome { Completed, TimedOut };

    // On TimedOut the task's thread may still run; the caller ends the process without
    // running destructors under it.
    // Puts in place a battery and a power manager of the machine that share one reading, taken
    // when the run first asks: a run is over in milliseconds, and its report, status and
    // remaining time then describe the same moment.
    static void UseOneBatteryReading();

    static Outcome RunTask(std::shared_ptr<Platform::Background::IBackgroundTask> task,
                           std::chrono::steady_clock::duration deadline = DefaultDeadline);
};

} // namespace BackgroundTask
