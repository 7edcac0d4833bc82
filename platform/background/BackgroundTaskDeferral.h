#pragma once

#include <atomic>
#include <functional>

namespace Platform::Background {

// Tells the host that the asynchronous part of a run is over.
class BackgroundTaskDeferral {
public:
    explicit BackgroundTaskDeferral(std::function<void()> onCompleted);
    BackgroundTaskDeferral(const BackgroundTaskDeferral&) = delete;
    BackgroundTaskDeferral& operator=(const BackgroundTaskDeferral&) = delete;

    // Only the first call counts; callable from any thread.
    void Complete();

private:
    std::atomic<bool> completed_{false};
    std::function<void()> onCompleted_;
};

} // namespace Platform::Background
