/*
 * One thread sleeps on a condition variable until the earliest entry of an ordered map is due,
 * then runs its callback outside the lock. Scheduling and destruction wake it, and after each wake
 * it looks at the flag and the map afresh.
 */
#include "framework/async/ThreadTimerService.h"

#include "platform/foundation/DebugLog.h"

namespace Framework {

// thread_ is declared last, so the mutex, the map and the flag exist before RunLoop uses them.
ThreadTimerService::ThreadTimerService() : thread_([this] { RunLoop(); }) {}

ThreadTimerService::~ThreadTimerService()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ThreadTimerService::Schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    std::lock_guard lock(mutex_);
    timers_.emplace(Key{std::chrono::steady_clock::now() + delay, nextSequence_++}, std::move(callback));
    // Under the lock, for the same reason as ThreadPool::Post.
    changed_.notify_all();
}

void ThreadTimerService::RunLoop()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (timers_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto due = timers_.begin()->first.first;
        if (std::chrono::steady_clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;
        }
        std::function<void()> callback = std::move(timers_.extract(timers_.begin()).mapped());
        // Unlocked so that a callback may itself call Schedule, which takes the same mutex.
        lock.unlock();
        try {
            callback();
        } catch (...) {
            Platform::DebugLog::Swallowed("threading");
            // A failed callback ends only itself; the other timers still fire.
        }
        lock.lock();
    }
}

} // namespace Framework
