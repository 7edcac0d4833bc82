#include "testing/framework/ManualTimerService.h"

namespace Framework {

void ManualTimerService::Schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    std::lock_guard lock(mutex_);
    timers_.emplace(Key{now_ + delay, nextSequence_++}, std::move(callback));
    scheduled_.notify_all();
}

void ManualTimerService::Advance(std::chrono::milliseconds step)
{
    std::unique_lock lock(mutex_);
    const std::chrono::milliseconds target = now_ + step;
    while (!timers_.empty() && timers_.begin()->first.first <= target) {
        auto timer = timers_.extract(timers_.begin());
        // A callback sees the clock at its own due time.
        now_ = timer.key().first;
        lock.unlock();
        timer.mapped()();
        lock.lock();
    }
    now_ = target;
}

std::size_t ManualTimerService::PendingCount() const
{
    std::lock_guard lock(mutex_);
    return timers_.size();
}

bool ManualTimerService::WaitUntilPending(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return scheduled_.wait_for(lock, timeout, [&] { return timers_.size() >= count; });
}

} // namespace Framework
