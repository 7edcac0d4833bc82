#include "platform/background/BackgroundTaskInstance.h"

namespace Platform::Background {

BackgroundTaskInstance::BackgroundTaskInstance() : state_(std::make_shared<State>()) {}

std::shared_ptr<BackgroundTaskDeferral> BackgroundTaskInstance::GetDeferral()
{
    {
        std::lock_guard lock(state_->mutex);
        ++state_->outstandingDeferrals;
    }
    return std::make_shared<BackgroundTaskDeferral>([state = state_] {
        std::lock_guard lock(state->mutex);
        --state->outstandingDeferrals;
        state->changed.notify_all();
    });
}

void BackgroundTaskInstance::MarkRunReturned()
{
    std::lock_guard lock(state_->mutex);
    state_->runReturned = true;
    state_->changed.notify_all();
}

bool BackgroundTaskInstance::WaitUntilFinished(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_until(lock, deadline,
                                      [&] { return state_->runReturned && state_->outstandingDeferrals == 0; });
}

} // namespace Platform::Background
