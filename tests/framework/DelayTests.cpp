/*
 * Checks when a delay completes and where the coroutine awaiting it resumes. The fixture swaps in
 * a timer service whose clock moves only on Advance, so those tests are exact and need no real
 * waiting. The last two tests use the threaded timer service instead, once directly and once
 * through Delay.
 */
#include "framework/async/Delay.h"

#include "framework/async/ITimerService.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "framework/async/ThreadTimerService.h"
#include "framework/threading/IDispatcher.h"
#include "testing/framework/ManualTimerService.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/ThreadPlace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using AsyncTests::GetWithin;
using AsyncTests::kGuard;
using AsyncTests::StartOn;
using AsyncTests::ThreadPlace;
using Framework::Delay;
using Framework::ITimerService;
using Framework::ManualTimerService;
using Framework::Task;
using Framework::TestDispatcher;
using Framework::ThreadPool;
using Framework::ThreadTimerService;

Task<ThreadPlace> DelayThenTell(std::chrono::milliseconds delay)
{
    co_await Delay(delay);
    co_return ThreadPlace::Here();
}

class DelayThreadTest : public ::testing::Test {
protected:
    void SetUp() override { ITimerService::SetCurrent(&timers_); }
    // Takes the pointer away before timers_ is destroyed, so that no later test schedules on a
    // dead service.
    void TearDown() override { ITimerService::SetCurrent(nullptr); }

    ManualTimerService timers_;
};

TEST_F(DelayThreadTest, CompletesOnlyWhenTheClockReachesIt)
{
    Task<void> delay = Delay(100ms);
    // The timer is registered by the call to Delay itself; nobody has awaited the task yet.
    EXPECT_EQ(timers_.PendingCount(), 1U);

    // 99 ms and then 1 ms test both sides of the limit: one short of 100 must not fire, and
    // exactly 100 must.
    timers_.Advance(99ms);
    EXPECT_FALSE(delay.IsCompleted());
    timers_.Advance(1ms);

    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_EQ(timers_.PendingCount(), 0U);
}

TEST_F(DelayThreadTest, NotPositiveDelayHasCompletedAtOnce)
{
    Task<void> zero = Delay(0ms);
    Task<void> negative = Delay(-5ms);

    EXPECT_TRUE(zero.IsCompleted());
    EXPECT_TRUE(negative.IsCompleted());
    // Delays of zero or less complete without registering a timer, so they need no Advance.
    EXPECT_EQ(timers_.PendingCount(), 0U);
}

TEST_F(DelayThreadTest, EarlierDueFiresFirst)
{
    Task<void> late = Delay(50ms);
    Task<void> early = Delay(20ms);

    // At 30 ms only the 20 ms delay is due. The further 20 ms brings the clock to 50, exactly when
    // the other one falls due.
    timers_.Advance(30ms);

    EXPECT_TRUE(early.IsCompleted());
    EXPECT_FALSE(late.IsCompleted());
    timers_.Advance(20ms);
    EXPECT_TRUE(late.IsCompleted());
}

TEST_F(DelayThreadTest, AwaitOnDispatcherThreadResumesThere)
{
    TestDispatcher ui;
    ui.Start();
    Task<ThreadPlace> task = StartOn(ui, [] { return DelayThenTell(50ms); });
    // StartOn has returned, so the coroutine is already suspended on its timer. Without a pending
    // timer Advance would fire nothing, and GetWithin would run into its guard time.
    ASSERT_EQ(timers_.PendingCount(), 1U);

    // The clock is advanced from the test thread, so the coroutine has to be sent back to the
    // dispatcher to pass the checks below.
    timers_.Advance(50ms);

    const ThreadPlace resumed = GetWithin(task);
    EXPECT_EQ(resumed.thread, ui.ThreadId());
    EXPECT_EQ(resumed.dispatcher, &ui);
}

TEST_F(DelayThreadTest, AwaitOnPoolResumesOnThatPool)
{
    ThreadPool pool(2);
    Task<ThreadPlace> task = GetWithin(pool.Run([] { return DelayThenTell(50ms); }));
    // Makes sure the timer is registered before the clock moves; one added afterwards would be due
    // 50 ms later and never fire.
    ASSERT_TRUE(timers_.WaitUntilPending(1, kGuard));

    timers_.Advance(50ms);

    const ThreadPlace resumed = GetWithin(task);
    EXPECT_EQ(resumed.pool, &pool);
    EXPECT_NE(resumed.thread, std::this_thread::get_id());
}

TEST(ThreadTimerServiceTest, FiresDueTimersInDueOrderAndDropsPendingOnesWhenDestroyed)
{
    std::mutex mutex;
    std::condition_variable fired;
    std::vector<std::string> order;
    auto record = [&](std::string name) {
        // Copies name, because the parameter is gone by the time the timer calls back.
        return [&, name] {
            std::lock_guard lock(mutex);
            order.push_back(name);
            fired.notify_all();
        };
    };
    auto service = std::make_unique<ThreadTimerService>();

    // Scheduled first but due last, so an order that merely followed the calls would put it at the
    // front.
    service->Schedule(1h, record("in an hour"));
    service->Schedule(0ms, record("first"));
    service->Schedule(0ms, record("second"));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(fired.wait_for(lock, kGuard, [&] { return order.size() >= 2; }));
    }
    // Destroys the service with the one-hour timer still pending, which must neither fire nor hold
    // up the destructor. The vector is read below without the mutex, which relies on no callback
    // running after this point.
    service.reset();

    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(ThreadTimerServiceTest, DelayOnTheProcessServiceCompletes)
{
    Task<ThreadPlace> task = DelayThenTell(1ms);

    const ThreadPlace resumed = GetWithin(task);

    // The test thread belongs to no pool or dispatcher, and the coroutine then continues on the
    // default pool.
    EXPECT_EQ(resumed.pool, &ThreadPool::Default());
}

} // namespace
