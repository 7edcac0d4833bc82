#pragma once

#include "framework/async/ITimerService.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Framework {

// Timers on the steady clock, served by one thread; callbacks due at the same time run in the
// order they were scheduled. Destroying the service drops the timers not yet due.
class ThreadTimerService final : public ITimerService {
public:
    ThreadTimerService();
    ~ThreadTimerService() override;
    ThreadTimerService(const ThreadTimerService&) = delete;
    ThreadTimerService& operator=(const ThreadTimerService&) = delete;

    void Schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;

private:
    // Ordered by due time, then by scheduling order.
    using Key = std::pair<std::chrono::steady_clock::time_point, std::uint64_t>;

    void RunLoop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<Key, std::function<void()>> timers_;
    std::uint64_t nextSequence_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Framework
