#pragma once

#include "framework/async/ResumeContext.h"

#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Framework {

// What a Task and its coroutine share: the outcome, and the one awaiter to resume. Kept apart
// from the coroutine frame, which frees itself when the body ends, so that a task may be
// dropped unfinished (fire and forget) or outlive its frame.
template <class T>
class TaskState {
public:
    // The coroutine sets its outcome before Complete publishes it.
    template <class U>
    void SetValue(U&& value)
    {
        value_.emplace(std::forward<U>(value));
    }
    void SetException(std::exception_ptr error) noexcept { error_ = std::move(error); }

    void Complete()
    {
        std::coroutine_handle<> continuation;
        ResumeContext context;
        {
            std::lock_guard lock(mutex_);
            isCompleted_ = true;
            continuation = std::exchange(continuation_, nullptr);
            context = context_;
        }
        // Outside the lock is safe: the completing coroutine keeps this state alive meanwhile.
        completed_.notify_all();
        if (continuation) {
            context.Resume(continuation);
        }
    }

    bool IsCompleted() const
    {
        std::lock_guard lock(mutex_);
        return isCompleted_;
    }

    // False when the task has completed already: the awaiter then goes on at once.
    bool TrySetContinuation(std::coroutine_handle<> continuation, ResumeContext context)
    {
        std::lock_guard lock(mutex_);
        if (isCompleted_) {
            return false;
        }
        if (hasAwaiter_) {
            throw std::logic_error("A task can be awaited only once");
        }
        hasAwaiter_ = true;
        continuation_ = continuation;
        context_ = context;
        return true;
    }

    void Wait() const
    {
        std::unique_lock lock(mutex_);
        completed_.wait(lock, [this] { return isCompleted_; });
    }

    template <class Rep, class Period>
    bool WaitFor(std::chrono::duration<Rep, Period> timeout) const
    {
        std::unique_lock lock(mutex_);
        return completed_.wait_for(lock, timeout, [this] { return isCompleted_; });
    }

    // Only after completion. The value is moved out: a task has one consumer.
    T TakeResult()
    {
        if (error_) {
            // Hand the exception over instead of sharing it: otherwise the completing thread may
            // free it while the consumer still reads it, ordered only by a reference count that
            // race detectors cannot see.
            std::rethrow_exception(std::exchange(error_, nullptr));
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*value_);
        }
    }

private:
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

    mutable std::mutex mutex_;
    mutable std::condition_variable completed_;
    bool isCompleted_ = false;
    bool hasAwaiter_ = false;
    std::coroutine_handle<> continuation_;
    ResumeContext context_;
    std::exception_ptr error_;
    std::optional<Stored> value_;
};

} // namespace Framework
