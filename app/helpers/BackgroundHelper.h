#pragma once

#include "platform/background/IBackgroundTaskRegistry.h"

namespace Zandrell::Helpers {

// Registers and removes the three time-triggered background tasks. Neither operation ever fails
// towards its caller: any failure ends it silently, and what was not done waits for the next start.
class BackgroundHelper {
public:
    BackgroundHelper() = delete;

    // Registers each of the three tasks that has no registration of its name.
    static void RegisterBackgroundTask();
    // Removes every registration named like one of the three tasks, cancelling a run in progress.
    static void UnregisterBackgroundTask();

    // The same against the given registry; the two above use the current user's.
    static void RegisterBackgroundTask(Platform::Background::IBackgroundTaskRegistry& registry);
    static void UnregisterBackgroundTask(Platform::Background::IBackgroundTaskRegistry& registry);
};

} // namespace Zandrell::Helpers
