/*
 * Runs posted actions on one thread, with the queues, the flags and the thread handle guarded by
 * one mutex. Start launches the loop, Post appends to a queue and wakes it, and the loop takes one
 * action at a time and runs it without the lock, so an action may itself post. Stop raises a flag,
 * and the loop ends once the flag is up and the queues are empty.
 */
#include "testing/framework/TestDispatcher.h"

#include <stdexcept>

namespace Framework {

TestDispatcher::~TestDispatcher()
{
    Stop();
}

void TestDispatcher::Start()
{
    std::lock_guard lock(mutex_);
    if (started_) {
        throw std::logic_error("TestDispatcher started twice");
    }
    started_ = true;
    // The new thread needs the mutex before it can take an action, so threadId_ is set by the time
    // the first one runs.
    thread_ = std::thread([this] { RunLoop(); });
    threadId_ = thread_.get_id();
}

void TestDispatcher::Stop()
{
    // Joined through a local, because the loop needs the mutex to drain its queues. A second Stop
    // finds nothing joinable and returns.
    std::thread thread;
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            return;
        }
        if (std::this_thread::get_id() == threadId_) {
            throw std::logic_error("TestDispatcher cannot stop from its own thread");
        }
        stopping_ = true;
        thread = std::move(thread_);
    }
    wakeUp_.notify_all();
    thread.join();
}

bool TestDispatcher::HasThreadAccess() const
{
    std::lock_guard lock(mutex_);
    return started_ && std::this_thread::get_id() == threadId_;
}

void TestDispatcher::Post(DispatcherPriority priority, std::function<void()> action)
{
    std::lock_guard lock(mutex_);
    if (stopped_) {
        return;
    }
    queues_.at(static_cast<std::size_t>(priority)).push_back(std::move(action));
    // Under the lock: once the action can run, its end may lead to the dispatcher's destruction.
    wakeUp_.notify_one();
}

std::thread::id TestDispatcher::ThreadId() const
{
    std::lock_guard lock(mutex_);
    return threadId_;
}

void TestDispatcher::RunLoop()
{
    IDispatcher::SetCurrent(this);
    for (;;) {
        std::function<void()> action;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return stopping_ || HasQueued(); });
            if (!HasQueued()) {
                // Set under the lock that found the queues empty, so an action is either run or
                // dropped by Post, not left behind.
                stopped_ = true;
                break;
            }
            action = TakeNext();
        }
        // A failed action ends only itself, as on a real user-interface thread's loop that
        // must keep running.
        try {
            action();
        } catch (...) {
        }
    }
    IDispatcher::SetCurrent(nullptr);
}

bool TestDispatcher::HasQueued() const
{
    for (const auto& queue : queues_) {
        if (!queue.empty()) {
            return true;
        }
    }
    return false;
}

std::function<void()> TestDispatcher::TakeNext()
{
    // From the last queue to the first: index 2 is emptied before 1, and 1 before 0. Within a
    // queue the oldest action goes first.
    for (auto queue = queues_.rbegin(); queue != queues_.rend(); ++queue) {
        if (!queue->empty()) {
            std::function<void()> action = std::move(queue->front());
            queue->pop_front();
            return action;
        }
    }
    return {};
}

} // namespace Framework
