#include "platform/background/BackgroundTaskDeferral.h"

#include <utility>

namespace Platform::Background {

BackgroundTaskDeferral::BackgroundTaskDeferral(std::function<void()> onCompleted) : onCompleted_(std::move(onCompleted))
{}

void BackgroundTaskDeferral::Complete()
{
    if (!completed_.exchange(true) && onCompleted_) {
        onCompleted_();
    }
}

} // namespace Platform::Background
