#pragma once

#include "framework/threading/DispatcherPriority.h"

#include <functional>

namespace Framework {

// The queue of a user-interface thread. Implementations register themselves as the current
// dispatcher of the thread they run, which makes that thread's awaiting coroutines resume on it.
// An exception that escapes a posted action ends only that action.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    virtual bool HasThreadAccess() const = 0;
    // Queues the action, also when called on the dispatcher's own thread.
    virtual void Post(DispatcherPriority priority, std::function<void()> action) = 0;

    // Queues the action and blocks until it has run, rethrowing its exception. Throws
    // std::logic_error on the dispatcher's own thread, where it could only deadlock, and
    // std::future_error when the dispatcher has stopped and dropped the action.
    void PostAndWait(DispatcherPriority priority, std::function<void()> action);

    // The dispatcher whose thread is the calling thread, or null.
    static IDispatcher* Current() noexcept;
    // For implementations, on their own thread: null when the thread stops dispatching.
    static void SetCurrent(IDispatcher* dispatcher) noexcept;

protected:
    IDispatcher() = default;
    IDispatcher(const IDispatcher&) = default;
    IDispatcher& operator=(const IDispatcher&) = default;
};

} // namespace Framework
