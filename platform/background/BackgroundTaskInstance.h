#pragma once

#include "platform/background/IBackgroundTaskInstance.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Platform::Background {

// The instance the task host gives the task it runs: it tells the host when the run is over,
// that is when Run has returned and every deferral taken has been completed.
class BackgroundTaskInstance final : public IBackgroundTaskInstance {
public:
    BackgroundTaskInstance();

    std::shared_ptr<BackgroundTaskDeferral> GetDeferral() override;

    // The host calls this once the task's Run has returned.
    void MarkRunReturned();
    // Whether the run was over before the deadline.
    bool WaitUntilFinished(std::chrono::steady_clock::time_point deadline);

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int outstandingDeferrals = 0;
        bool runReturned = false;
    };
    // Shared with the deferrals, which a task may keep after the instance is gone.
    std::shared_ptr<State> state_;
};

} // namespace Platform::Background
