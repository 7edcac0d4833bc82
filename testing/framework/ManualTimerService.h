#pragma once

#include "framework/async/ITimerService.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace Framework {

// A timer service whose clock moves only when told to, for deterministic tests of delays.
class ManualTimerService final : public ITimerService {
public:
    ManualTimerService() = default;
    ManualTimerService(const ManualTimerService&) = delete;
    ManualTimerService& operator=(const ManualTimerService&) = delete;

    void Schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;

    // Moves the clock on and runs, on the calling thread and in due order, every callback that
    // has become due, including ones scheduled by those callbacks within the step.
    void Advance(std::chrono::milliseconds step);

    std::size_t PendingCount() const;
    // Blocks until at least count timers are pending or the timeout has passed; true when they
    // are. Lets a test wait for a coroutine on another thread to have started its delay.
    bool WaitUntilPending(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    using Key = std::pair<std::chrono::milliseconds, std::uint64_t>;

    mutable std::mutex mutex_;
    mutable std::condition_variable scheduled_;
    std::chrono::milliseconds now_{0};
    std::uint64_t nextSequence_ = 0;
    std::map<Key, std::function<void()>> timers_;
};

} // namespace Framework
