#pragma once

#include "framework/threading/IDispatcher.h"

#include <functional>

namespace Framework {

// How code publishes to the user-interface thread: at once when it already runs there,
// otherwise through the dispatcher's queue at normal priority.
class DispatcherWrapper {
public:
    explicit DispatcherWrapper(IDispatcher& dispatcher) : dispatcher_(&dispatcher) {}

    // Returns once the action has run, rethrowing its exception.
    void RunAndWait(const std::function<void()>& action) const;
    // Returns without waiting for a queued action; a failure of the action is swallowed, since
    // nobody is there to receive it.
    void RunWithoutWaiting(std::function<void()> action) const;

    IDispatcher& Dispatcher() const { return *dispatcher_; }

private:
    IDispatcher* dispatcher_;
};

} // namespace Framework
