#pragma once

#include "framework/async/ResumeContext.h"
#include "framework/async/TaskState.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Framework {

// An asynchronous operation written as a coroutine. The body starts at once on the calling
// thread and runs until its first suspension. The task completes when the body ends, with its
// value or its exception, which reaches whoever consumes the task: one co_await, or Get() on a
// thread that may block (never the user-interface thread, whose awaiters could then never
// resume). An awaiter resumes per ResumeContext, or at once when the task had already
// completed. Dropping an unfinished task lets the body run to its end and discards its
// outcome; a job nobody awaits is handed to StartAndForget, which drops it so.
template <class T = void>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported");

    using State = TaskState<T>;

    class PromiseBase {
    public:
        PromiseBase() : state_(std::make_shared<State>()) {}

        std::suspend_never initial_suspend() const noexcept { return {}; }

        // Frees the frame first, so that the body's locals are gone before anyone sees the
        // task completed.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            template <class Promise>
            void await_suspend(std::coroutine_handle<Promise> handle) const noexcept
            {
                std::shared_ptr<State> state = std::move(handle.promise().state_);
                handle.destroy();
                state->Complete();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() const noexcept { return {}; }

        void unhandled_exception() noexcept { state_->SetException(std::current_exception()); }

    protected:
        std::shared_ptr<State> state_;
    };

    class ValuePromise : public PromiseBase {
    public:
        template <class U = T>
        void return_value(U&& value)
        {
            this->state_->SetValue(std::forward<U>(value));
        }
    };

    class VoidPromise : public PromiseBase {
    public:
        void return_void() const noexcept {}
    };

public:
    class promise_type : public std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise> {
    public:
        Task get_return_object() { return Task(this->state_); }
    };

    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() = default;

    bool IsCompleted() const { return CheckedState().IsCompleted(); }

    // Blocks until the task has completed.
    void Wait() const { CheckedState().Wait(); }
    // Blocks until the task has completed or the timeout has passed; true when completed.
    template <class Rep, class Period>
    bool WaitFor(std::chrono::duration<Rep, Period> timeout) const
    {
        return CheckedState().WaitFor(timeout);
    }
    // Blocks until the task has completed, then yields its value or rethrows its exception.
    T Get()
    {
        Wait();
        return state_->TakeResult();
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}

        bool await_ready() const { return state_->IsCompleted(); }
        // Touches nothing after handing over the continuation: from then on another thread
        // may resume the awaiter and free this object.
        bool await_suspend(std::coroutine_handle<> awaiter) const
        {
            return state_->TrySetContinuation(awaiter, ResumeContext::Capture());
        }
        T await_resume() const { return state_->TakeResult(); }

    private:
        std::shared_ptr<State> state_;
    };

    Awaiter operator co_await() const { return Awaiter(CheckedStatePointer()); }

private:
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    const std::shared_ptr<State>& CheckedStatePointer() const
    {
        if (!state_) {
            throw std::logic_error("The task has been moved from");
        }
        return state_;
    }
    State& CheckedState() const { return *CheckedStatePointer(); }

    std::shared_ptr<State> state_;
};

} // namespace Framework
