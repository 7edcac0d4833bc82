#pragma once

#include "platform/background/BackgroundTaskDeferral.h"

#include <memory>

namespace Platform::Background {

// What the host hands a running task.
class IBackgroundTaskInstance {
public:
    virtual ~IBackgroundTaskInstance() = default;
    // The task counts as running until every deferral taken is completed.
    virtual std::shared_ptr<BackgroundTaskDeferral> GetDeferral() = 0;
};

} // namespace Platform::Background
