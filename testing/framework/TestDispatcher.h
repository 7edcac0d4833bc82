#pragma once

#include "framework/threading/IDispatcher.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Framework {

// A user-interface thread without a display: one thread that runs posted actions, highest
// priority first, and is the current dispatcher of that thread.
class TestDispatcher final : public IDispatcher {
public:
    TestDispatcher() = default;
    // Stops, as Stop() does.
    ~TestDispatcher() override;
    TestDispatcher(const TestDispatcher&) = delete;
    TestDispatcher& operator=(const TestDispatcher&) = delete;

    // Starts the thread; once per instance.
    void Start();
    // Runs every queued action, and every action those post, then ends the thread and joins
    // it. Actions posted after that are dropped, so a coroutine still waiting to resume here
    // never does: stop once they have finished. Not callable on the dispatcher's own thread.
    void Stop();

    bool HasThreadAccess() const override;
    void Post(DispatcherPriority priority, std::function<void()> action) override;

    std::thread::id ThreadId() const;

private:
    void RunLoop();
    bool HasQueued() const;
    std::function<void()> TakeNext();

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::array<std::deque<std::function<void()>>, 3> queues_; // by DispatcherPriority
    bool started_ = false;
    bool stopping_ = false;
    bool stopped_ = false;
    std::thread::id threadId_;
    std::thread thread_;
};

} // namespace Framework
