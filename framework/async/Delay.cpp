#include "framework/async/Delay.h"

#include "framework/async/ITimerService.h"

#include <coroutine>

namespace Framework {

namespace {

// Resumes the delay's own body on the timer's thread; the body then only completes the task,
// and the task hands its awaiter on to the awaiter's context.
struct TimerAwaiter {
    std::chrono::milliseconds delay;
    bool await_ready() const noexcept { return delay.count() <= 0; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        ITimerService::Current().Schedule(delay, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace

Task<void> Delay(std::chrono::milliseconds delay)
{
    co_await TimerAwaiter{delay};
}

} // namespace Framework
