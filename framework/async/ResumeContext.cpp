/*
 * Capture notes where the caller runs and Resume later posts the handle there. The pointers own
 * nothing, so the captured dispatcher or pool must outlive the wait.
 */
#include "framework/async/ResumeContext.h"

#include "framework/async/ThreadPool.h"
#include "framework/threading/IDispatcher.h"

namespace Framework {

ResumeContext ResumeContext::Capture() noexcept
{
    ResumeContext context;
    context.dispatcher_ = IDispatcher::Current();
    if (context.dispatcher_ == nullptr) {
        context.pool_ = ThreadPool::Current();
    }
    return context;
}

void ResumeContext::Resume(std::coroutine_handle<> handle) const
{
    if (dispatcher_ != nullptr) {
        dispatcher_->Post(DispatcherPriority::Normal, [handle] { handle.resume(); });
        return;
    }
    // Null when captured on a thread with neither.
    ThreadPool& pool = pool_ != nullptr ? *pool_ : ThreadPool::Default();
    pool.Post([handle] { handle.resume(); });
}

} // namespace Framework
