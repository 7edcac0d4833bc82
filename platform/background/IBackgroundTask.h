#pragma once

#include "platform/background/IBackgroundTaskInstance.h"

namespace Platform::Background {

// The work of one background task. Run may return before the work is done; a deferral taken
// from the instance keeps the host alive until it is completed.
class IBackgroundTask {
public:
    virtual ~IBackgroundTask() = default;
    virtual void Run(IBackgroundTaskInstance& taskInstance) = 0;
};

} // namespace Platform::Background
