#pragma once

#include "framework/async/ResumeContext.h"
#include "framework/async/SemaphoreGuard.h"

#include <coroutine>
#include <cstddef>
#include <mutex>

namespace Framework {

// A counting semaphore for coroutines. A waiter holds no thread: it is a suspended coroutine
// in a first-in, first-out queue, and Release hands the count straight to the oldest one,
// which resumes per ResumeContext. Safe as a function-local static.
class AsyncSemaphore {
    class Waiter;

public:
    explicit AsyncSemaphore(std::size_t initialCount) noexcept : count_(initialCount) {}
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    // co_await takes one count.
    class [[nodiscard]] WaitAwaiter;
    WaitAwaiter WaitAsync() noexcept;
    // co_await takes one count and yields the guard that gives it back.
    class [[nodiscard]] LockAwaiter;
    LockAwaiter LockAsync() noexcept;

    void Release();
    std::size_t CurrentCount() const;

private:
    // The queue's nodes live in the awaiting coroutines' frames.
    class Waiter {
    public:
        explicit Waiter(AsyncSemaphore& semaphore) noexcept : semaphore_(&semaphore) {}

        bool await_ready() const { return semaphore_->TryTake(); }
        bool await_suspend(std::coroutine_handle<> awaiter)
        {
            handle_ = awaiter;
            context_ = ResumeContext::Capture();
            return semaphore_->TakeOrEnqueue(*this);
        }

    protected:
        AsyncSemaphore* semaphore_;

    private:
        friend class AsyncSemaphore;
        std::coroutine_handle<> handle_;
        ResumeContext context_;
        Waiter* next_ = nullptr;
    };

public:
    class WaitAwaiter : public Waiter {
    public:
        using Waiter::Waiter;
        void await_resume() const noexcept {}
    };

    class LockAwaiter : public Waiter {
    public:
        using Waiter::Waiter;
        SemaphoreGuard await_resume() const noexcept { return SemaphoreGuard(*semaphore_); }
    };

private:
    bool TryTake();
    // True when the waiter was queued, false when it took a count at once.
    bool TakeOrEnqueue(Waiter& waiter);

    mutable std::mutex mutex_;
    std::size_t count_;
    Waiter* first_ = nullptr;
    Waiter* last_ = nullptr;
};

} // namespace Framework
