/*
 * Runs the shared background work with Medium notification priority, holding a deferral from
 * before the work starts until it has ended.
 */
#include "background_task/GetBatteryInfo_In20_Task.h"

#include "shared/services/BackgroundTaskService.h"

namespace BackgroundTask {

void GetBatteryInfo_In20_Task::Run(Platform::Background::IBackgroundTaskInstance& taskInstance)
{
    deferral_ = taskInstance.GetDeferral();
    Shared::Services::BackgroundTaskService::InitBackgroundTask(Shared::Services::NotificationPriority::Medium);
    deferral_->Complete();
}

} // namespace BackgroundTask
