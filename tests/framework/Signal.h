#pragma once

#include "tests/framework/AsyncTestSupport.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace AsyncTests {

// A one-shot flag another thread sets, waited for with the guard as bound.
class Signal {
public:
    void Set()
    {
        std::lock_guard lock(mutex_);
        set_ = true;
        changed_.notify_all();
    }
    bool WaitFor(std::chrono::milliseconds timeout = kGuard)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [this] { return set_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

} // namespace AsyncTests
