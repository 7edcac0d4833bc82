/*
 * Checks the life of a Task from its hot start to its result. A body runs on the caller's thread
 * up to its first real suspension, then goes on elsewhere, and its value or exception is kept in
 * the task until Get or an awaiter takes it. Most cases hold a small coroutine at a semaphore with
 * no permits, look at the unfinished task, then release the gate and wait within the guard. The
 * remaining cases cover dropped, moved-from and twice-awaited tasks.
 */
#include "framework/async/Task.h"

#include "framework/async/AsyncSemaphore.h"
#include "framework/async/ThreadPool.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/ReportOnDestroy.h"
#include "tests/framework/TestFailure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::kGuard;
using AsyncTests::ReportOnDestroy;
using AsyncTests::TestFailure;
using Framework::AsyncSemaphore;
using Framework::Task;
using Framework::ThreadPool;

// Plain fields suffice: the first two are written before the coroutine call returns, and resumedOn
// is read after the task has finished.
struct HotStartTrace {
    std::thread::id bodyThread;
    bool reachedAwait = false;
    ThreadPool* resumedOn = nullptr;
};

Task<int> RecordThenWait(AsyncSemaphore& gate, HotStartTrace& trace)
{
    trace.bodyThread = std::this_thread::get_id();
    trace.reachedAwait = true;
    co_await gate.WaitAsync();
    trace.resumedOn = ThreadPool::Current();
    co_return 7;
}

Task<int> Immediate(int value)
{
    co_return value;
}

Task<int> ThrowAtOnce()
{
    throw TestFailure("at once");
    // Not reached, but it makes this function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the task.
    co_return 0;
}

Task<int> ThrowAfterGate(AsyncSemaphore& gate)
{
    co_await gate.WaitAsync();
    throw TestFailure("after the gate");
}

Task<void> ThrowVoidAfterGate(AsyncSemaphore& gate)
{
    co_await gate.WaitAsync();
    throw TestFailure("void after the gate");
}

// Taking the task by value lets the coroutine's frame own it, so a chain such as
// AddOne(AddOne(...)) keeps its inner tasks alive while it waits.
Task<int> AddOne(Task<int> inner)
{
    const int value = co_await inner;
    co_return value + 1;
}

Task<std::string> CatchFrom(Task<int> inner)
{
    std::string outcome = "nothing caught";
    try {
        co_await inner;
    } catch (const TestFailure& failure) {
        outcome = failure.what();
    }
    co_return outcome;
}

Task<int> WaitForGate(AsyncSemaphore& gate, int value)
{
    co_await gate.WaitAsync();
    co_return value;
}

// Leaves ownership with the caller, which lets a test put two awaiters on one task.
Task<int> AwaitByReference(Task<int>& task)
{
    co_return co_await task;
}

Task<bool> AwaitCompletedStaysOnThread()
{
    const std::thread::id before = std::this_thread::get_id();
    Task<int> done = Immediate(5);
    const int value = co_await done;
    co_return value == 5 && std::this_thread::get_id() == before;
}

Task<void> NobodyAwaits(AsyncSemaphore& gate, [[maybe_unused]] ReportOnDestroy frameGuard, std::atomic<bool>& ranToEnd)
{
    co_await gate.WaitAsync();
    ranToEnd = true;
}

TEST(TaskThreadTest, BodyRunsOnCallerUntilFirstSuspensionThenOnPool)
{
    AsyncSemaphore gate(0);
    HotStartTrace trace;

    Task<int> task = RecordThenWait(gate, trace);

    EXPECT_TRUE(trace.reachedAwait);
    EXPECT_EQ(trace.bodyThread, std::this_thread::get_id());
    EXPECT_FALSE(task.IsCompleted());
    gate.Release();
    EXPECT_EQ(GetWithin(task), 7);
    // The test's thread has no dispatcher or pool of its own, so the rest of the body falls to the
    // default pool.
    EXPECT_EQ(trace.resumedOn, &ThreadPool::Default());
}

TEST(TaskThreadTest, BodyWithoutSuspensionHasCompletedWhenCallReturns)
{
    Task<int> task = Immediate(3);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Get(), 3);
}

TEST(TaskThreadTest, ExceptionBeforeFirstSuspensionIsKeptInTheTask)
{
    // The optional lets the task be made inside the macro and still be there for the checks after
    // it.
    std::optional<Task<int>> task;
    EXPECT_NO_THROW(task.emplace(ThrowAtOnce()));

    ASSERT_TRUE(task->IsCompleted());
    EXPECT_THROW(task->Get(), TestFailure);
}

TEST(TaskThreadTest, ExceptionAfterSuspensionReachesTheAwaiterOfTheAwaiter)
{
    AsyncSemaphore gate(0);
    Task<int> outer = AddOne(ThrowAfterGate(gate));

    gate.Release();

    ASSERT_TRUE(outer.WaitFor(kGuard));
    // A try block rather than EXPECT_THROW, because the message must be checked too: it shows that
    // the exception from the innermost task came through AddOne unchanged.
    try {
        outer.Get();
        ADD_FAILURE() << "no exception";
    } catch (const TestFailure& failure) {
        EXPECT_STREQ(failure.what(), "after the gate");
    }
}

TEST(TaskThreadTest, AwaiterCanCatchTheException)
{
    AsyncSemaphore gate(0);
    Task<std::string> outer = CatchFrom(ThrowAfterGate(gate));

    gate.Release();

    EXPECT_EQ(GetWithin(outer), "after the gate");
}

TEST(TaskThreadTest, VoidTaskRethrowsFromGet)
{
    AsyncSemaphore gate(0);
    Task<void> task = ThrowVoidAfterGate(gate);

    gate.Release();

    ASSERT_TRUE(task.WaitFor(kGuard));
    EXPECT_THROW(task.Get(), TestFailure);
}

TEST(TaskThreadTest, ValuePassesThroughAnAwaitChain)
{
    AsyncSemaphore gate(0);
    // 40 from the gate becomes 41 in the inner AddOne and 42 in the outer one.
    Task<int> outer = AddOne(AddOne(WaitForGate(gate, 40)));

    EXPECT_FALSE(outer.IsCompleted());
    gate.Release();

    EXPECT_EQ(GetWithin(outer), 42);
}

TEST(TaskThreadTest, AwaitingACompletedTaskGoesOnAtOnceOnTheSameThread)
{
    Task<bool> task = AwaitCompletedStaysOnThread();

    // Completed as soon as the call returns, so the await inside did not suspend.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Get());
}

TEST(TaskThreadTest, DroppedUnfinishedTaskRunsToItsEndAndFreesItsFrame)
{
    AsyncSemaphore gate(0);
    auto report = std::make_shared<std::promise<void>>();
    std::future<void> frameFreed = report->get_future();
    std::atomic<bool> ranToEnd{false};

    {
        // The gate has no permit yet, so the task object is destroyed while its body is still
        // suspended.
        Task<void> dropped = NobodyAwaits(gate, ReportOnDestroy(std::move(report)), ranToEnd);
    }
    gate.Release();

    // Also keeps gate and ranToEnd alive until the body, which holds references to them, has
    // ended.
    ASSERT_EQ(frameFreed.wait_for(kGuard), std::future_status::ready);
    EXPECT_TRUE(ranToEnd);
}

TEST(TaskThreadTest, SecondAwaiterIsRejectedAndFirstStillGetsTheValue)
{
    AsyncSemaphore gate(0);
    Task<int> shared = WaitForGate(gate, 9);
    Task<int> first = AwaitByReference(shared);

    // The rejection is thrown inside this second coroutine, so it ends up in its task and not in
    // the call; the first awaiter stays registered and gets 9 later.
    Task<int> second = AwaitByReference(shared);

    ASSERT_TRUE(second.IsCompleted());
    EXPECT_THROW(second.Get(), std::logic_error);
    gate.Release();
    EXPECT_EQ(GetWithin(first), 9);
}

TEST(TaskThreadTest, MovedFromTaskRefusesUse)
{
    Task<int> task = Immediate(1);
    Task<int> taker = std::move(task);

    EXPECT_THROW(static_cast<void>(task.IsCompleted()), std::logic_error); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(taker.Get(), 1);
}

} // namespace
