#pragma once

#include "platform/background/BackgroundTaskDeferral.h"
#include "platform/background/IBackgroundTask.h"

#include <memory>

namespace BackgroundTask {

// The 25-minute task: one background run with the Low alert rule set.
class GetBatteryInfo_In25_Task final : public Platform::Background::IBackgroundTask {
public:
    void Run(Platform::Background::IBackgroundTaskInstance& taskInstance) override;

private:
    std::shared_ptr<Platform::Background::BackgroundTaskDeferral> deferral_;
};

} // namespace BackgroundTask
