/*
 * Checks where a coroutine goes on after co_await: on the dispatcher or pool it was awaiting on,
 * or on the default pool if it had neither. Coroutines record a ThreadPlace before and after their
 * awaits into objects the tests own, and the tests read them once the task has finished. The
 * fixture supplies a running dispatcher as the user-interface thread and a separate pool.
 */
#include "framework/async/Task.h"

#include "framework/async/AsyncSemaphore.h"
#include "framework/async/ThreadPool.h"
#include "framework/threading/IDispatcher.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/ThreadPlace.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::StartOn;
using AsyncTests::ThreadPlace;
using Framework::AsyncSemaphore;
using Framework::IDispatcher;
using Framework::Task;
using Framework::TestDispatcher;
using Framework::ThreadPool;

// Entry i of workThreads and entry i of resumptions belong to the same round.
struct PoolRoundTrips {
    ThreadPlace started;
    std::vector<std::thread::id> workThreads;
    std::vector<ThreadPlace> resumptions;
};

Task<void> AwaitPoolWork(ThreadPool& pool, PoolRoundTrips& trace, int rounds)
{
    trace.started = ThreadPlace::Here();
    for (int i = 0; i < rounds; ++i) {
        const std::thread::id workThread = co_await pool.Run([] { return std::this_thread::get_id(); });
        trace.workThreads.push_back(workThread);
        trace.resumptions.push_back(ThreadPlace::Here());
    }
}

Task<int> CompleteAfterGate(AsyncSemaphore& gate, ThreadPlace& completedOn)
{
    co_await gate.WaitAsync();
    completedOn = ThreadPlace::Here();
    co_return 5;
}

// Takes the inner task by reference, so the caller must keep it alive until this coroutine has
// finished.
Task<int> AwaitAndRecord(Task<int>& inner, ThreadPlace& resumedOn)
{
    const int value = co_await inner;
    resumedOn = ThreadPlace::Here();
    co_return value;
}

class TaskDispatcherResumptionTest : public ::testing::Test {
protected:
    void SetUp() override { ui_.Start(); }

    // ThreadPlace an awaiter resumes when the task it awaits completes on the user-interface thread;
    // `start` starts the awaiter wherever the case needs it.
    template <class Start>
    ThreadPlace ResumeAfterUiCompletion(Start start)
    {
        AsyncSemaphore gate(0);
        ThreadPlace completedOn;
        ThreadPlace resumedOn;
        Task<int> inner = StartOn(ui_, [&] { return CompleteAfterGate(gate, completedOn); });
        // The gate is still closed, so the awaiter finds inner unfinished and has to suspend. With
        // the gate open earlier it could go on at once, and no resumption would be tested.
        Task<int> outer = start([&] { return AwaitAndRecord(inner, resumedOn); });

        gate.Release();

        EXPECT_EQ(GetWithin(outer), 5);
        EXPECT_EQ(completedOn.thread, ui_.ThreadId());
        return resumedOn;
    }

    TestDispatcher ui_;
    ThreadPool pool_{2};
};

TEST_F(TaskDispatcherResumptionTest, AwaitOnUiThreadResumesOnUiThreadEveryTime)
{
    PoolRoundTrips trace;

    // A round may find the pool work already done or may have to suspend for it; the repeats give
    // both cases a chance, and both must end on the user-interface thread.
    Task<void> task = StartOn(ui_, [&] { return AwaitPoolWork(pool_, trace, 20); });
    GetWithin(task);

    EXPECT_EQ(trace.started.thread, ui_.ThreadId());
    ASSERT_EQ(trace.resumptions.size(), 20U);
    for (std::size_t i = 0; i < trace.resumptions.size(); ++i) {
        EXPECT_NE(trace.workThreads[i], ui_.ThreadId()) << "round " << i;
        EXPECT_EQ(trace.resumptions[i].thread, ui_.ThreadId()) << "round " << i;
        EXPECT_EQ(trace.resumptions[i].dispatcher, &ui_) << "round " << i;
    }
}

TEST_F(TaskDispatcherResumptionTest, AwaitOnPoolResumesOnThatPoolWhenTaskCompletesOnUiThread)
{
    const ThreadPlace resumedOn =
        ResumeAfterUiCompletion([&](auto startAwaiter) { return GetWithin(pool_.Run(startAwaiter)); });

    EXPECT_EQ(resumedOn.pool, &pool_);
    EXPECT_EQ(resumedOn.dispatcher, nullptr);
    EXPECT_NE(resumedOn.thread, ui_.ThreadId());
}

TEST_F(TaskDispatcherResumptionTest, AwaitOnPlainThreadResumesOnDefaultPoolWhenTaskCompletesOnUiThread)
{
    // Calls the starter directly on the test's thread, which has neither a dispatcher nor a pool
    // to return to.
    const ThreadPlace resumedOn = ResumeAfterUiCompletion([](auto startAwaiter) { return startAwaiter(); });

    EXPECT_EQ(resumedOn.pool, &ThreadPool::Default());
    EXPECT_EQ(resumedOn.dispatcher, nullptr);
}

} // namespace
