/*
 * Runs an action directly on the dispatcher's thread and queues it from any other.
 */
#include "framework/threading/DispatcherWrapper.h"

#include "platform/foundation/DebugLog.h"

#include <utility>

namespace Framework {

namespace {

void RunSwallowingFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        Platform::DebugLog::Swallowed("threading");
    }
}

} // namespace

void DispatcherWrapper::RunAndWait(const std::function<void()>& action) const
{
    // PostAndWait throws on the dispatcher's own thread, so this check has to come first.
    if (dispatcher_->HasThreadAccess()) {
        action();
        return;
    }
    dispatcher_->PostAndWait(DispatcherPriority::Normal, action);
}

void DispatcherWrapper::RunWithoutWaiting(std::function<void()> action) const
{
    if (dispatcher_->HasThreadAccess()) {
        RunSwallowingFailure(action);
        return;
    }
    // The closure owns the action, which therefore outlives this call, and the failure is caught
    // where the action runs.
    dispatcher_->Post(DispatcherPriority::Normal, [action = std::move(action)] { RunSwallowingFailure(action); });
}

} // namespace Framework
