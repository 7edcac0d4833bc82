/*
 * Checks that a started task or pool job runs on without its caller, and that its exception stays
 * with it. The first test starts a coroutine that throws, once with an open path and once held at
 * a gate, and follows it through a flag and a future tied to its frame. The second posts a
 * throwing job and then a reporting one to a pool with one worker.
 */
#include "framework/async/StartAndForget.h"

#include "framework/async/AsyncSemaphore.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/ReportOnDestroy.h"
#include "tests/framework/Signal.h"
#include "tests/framework/TestFailure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using AsyncTests::kGuard;
using AsyncTests::ReportOnDestroy;
using AsyncTests::Signal;
using AsyncTests::TestFailure;
using Framework::AsyncSemaphore;
using Framework::StartAndForget;
using Framework::Task;
using Framework::ThreadPool;

// Fails at once, or after the gate opens.
Task<bool> Fail(AsyncSemaphore* gate, [[maybe_unused]] ReportOnDestroy frame, std::atomic<bool>& reachedEnd)
{
    if (gate != nullptr) {
        co_await gate->WaitAsync();
    }
    reachedEnd = true;
    throw TestFailure("nobody hears this");
}

TEST(StartAndForgetTest, ATaskIsLeftRunningAndItsFailureReachesNobody)
{
    for (const bool gated : {false, true}) {
        AsyncSemaphore gate(0);
        auto freed = std::make_shared<std::promise<void>>();
        std::future<void> frameFreed = freed->get_future();
        std::atomic<bool> reachedEnd{false};

        // On a thread of its own, so that a start that waited for the body fails instead of hanging.
        std::future<void> started = std::async(std::launch::async, [&] {
            StartAndForget(Fail(gated ? &gate : nullptr, ReportOnDestroy(freed), reachedEnd));
        });
        // Taken before the gate opens, so in the gated round a start that waited for the body
        // would still be blocked here and time out.
        const bool returned = started.wait_for(kGuard) == std::future_status::ready;
        EXPECT_TRUE(returned) << "it waited for the body; gated " << gated;
        EXPECT_EQ(reachedEnd, !gated) << "the body runs up to its first wait at once; gated " << gated;

        gate.Release();
        // The body uses gate and reachedEnd by reference, so the round must not end before the
        // frame is gone.
        ASSERT_EQ(frameFreed.wait_for(kGuard), std::future_status::ready) << gated;
        EXPECT_TRUE(reachedEnd) << gated;
        EXPECT_NO_THROW(started.get()) << gated;
    }
}

TEST(StartAndForgetTest, AJobRunsOnAWorkerOfTheGivenPoolAndAFailedOneEndsOnlyItself)
{
    // With one worker, the second job can run only if that worker outlived the exception of the
    // first.
    ThreadPool pool(1);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> onWorker{false};
    Signal ran;

    StartAndForget(pool, [] { throw TestFailure("a failed job"); });
    StartAndForget(pool, [&] {
        onWorker = ThreadPool::Current() == &pool && std::this_thread::get_id() != caller;
        ran.Set();
    });

    ASSERT_TRUE(ran.WaitFor());
    EXPECT_TRUE(onWorker);
}

} // namespace
