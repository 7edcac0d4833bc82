#include "framework/threading/IDispatcher.h"

#include <future>
#include <memory>
#include <stdexcept>

namespace Framework {

namespace {
thread_local IDispatcher* currentDispatcher = nullptr;
} // namespace

void IDispatcher::PostAndWait(DispatcherPriority priority, std::function<void()> action)
{
    if (HasThreadAccess()) {
        throw std::logic_error("PostAndWait on the dispatcher's own thread would never return");
    }
    // Shared, because std::function needs a copyable target; a dropped action breaks the
    // promise, so the caller gets an error instead of waiting for ever.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Post(priority, [done = std::move(done), action = std::move(action)] {
        try {
            action();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    finished.get();
}

IDispatcher* IDispatcher::Current() noexcept
{
    return currentDispatcher;
}

void IDispatcher::SetCurrent(IDispatcher* dispatcher) noexcept
{
    currentDispatcher = dispatcher;
}

} // namespace Framework
