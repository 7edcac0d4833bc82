/*
 * Release either raises the count or hands it to the oldest waiter. Waiters queue only while the
 * count is zero, so a newcomer's TryTake fails as long as anyone is queued.
 */
#include "framework/async/AsyncSemaphore.h"

namespace Framework {

AsyncSemaphore::WaitAwaiter AsyncSemaphore::WaitAsync() noexcept
{
    return WaitAwaiter(*this);
}

AsyncSemaphore::LockAwaiter AsyncSemaphore::LockAsync() noexcept
{
    return LockAwaiter(*this);
}

void AsyncSemaphore::Release()
{
    std::coroutine_handle<> handle;
    ResumeContext context;
    {
        std::lock_guard lock(mutex_);
        if (first_ == nullptr) {
            ++count_;
            return;
        }
        Waiter* next = first_;
        first_ = next->next_;
        if (first_ == nullptr) {
            last_ = nullptr;
        }
        // Copied out under the lock: the node lives in the waiter's coroutine frame, which may be
        // gone once it resumes.
        handle = next->handle_;
        context = next->context_;
    }
    // The count passes to the waiter without being counted, so no newcomer can overtake it.
    context.Resume(handle);
}

std::size_t AsyncSemaphore::CurrentCount() const
{
    std::lock_guard lock(mutex_);
    return count_;
}

bool AsyncSemaphore::TryTake()
{
    std::lock_guard lock(mutex_);
    if (count_ == 0) {
        return false;
    }
    --count_;
    return true;
}

bool AsyncSemaphore::TakeOrEnqueue(Waiter& waiter)
{
    // Checks the count again, since a Release may have come between TryTake and this call; queuing
    // regardless would strand the waiter.
    std::lock_guard lock(mutex_);
    if (count_ > 0) {
        --count_;
        return false;
    }
    if (last_ == nullptr) {
        first_ = &waiter;
    } else {
        last_->next_ = &waiter;
    }
    last_ = &waiter;
    return true;
}

} // namespace Framework
