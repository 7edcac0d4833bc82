/*
 * Checks both ways of running an action on the dispatcher's thread: one that blocks and passes
 * exceptions back, and one that returns at once and swallows them. Each is called from another
 * thread and from the dispatcher's own thread, where the action must run inline. The fixture
 * starts the dispatcher before each test, and the pool supplies the foreign threads.
 */
#include "framework/threading/DispatcherWrapper.h"

#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/Signal.h"
#include "tests/framework/TestFailure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::Signal;
using AsyncTests::TestFailure;
using Framework::DispatcherPriority;
using Framework::DispatcherWrapper;
using Framework::TestDispatcher;
using Framework::ThreadPool;

class DispatcherWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { ui_.Start(); }

    TestDispatcher ui_;
    DispatcherWrapper wrapper_{ui_};
    // Declared last and so destroyed first, while the dispatcher and the wrapper that its jobs use
    // still exist.
    ThreadPool pool_{2};
};

TEST_F(DispatcherWrapperTest, RunAndWaitFromPoolRunsOnUiThreadAndReturnsAfterIt)
{
    std::thread::id ranOn;
    int value = 0;

    const int seenAfterReturn = GetWithin(pool_.Run([&] {
        wrapper_.RunAndWait([&] {
            ranOn = std::this_thread::get_id();
            value = 5;
        });
        // Read without a lock straight after the call. It is 5 only because RunAndWait returns
        // after the action has finished.
        return value;
    }));

    EXPECT_EQ(ranOn, ui_.ThreadId());
    EXPECT_EQ(seenAfterReturn, 5);
}

TEST_F(DispatcherWrapperTest, RunAndWaitOnUiThreadRunsAtOnce)
{
    std::thread::id ranOn;
    bool ranBeforeReturn = false;

    ui_.PostAndWait(DispatcherPriority::Normal, [&] {
        bool ran = false;
        // Queueing and waiting here would deadlock, since the thread that should run the action is
        // the one that waits.
        wrapper_.RunAndWait([&] {
            ran = true;
            ranOn = std::this_thread::get_id();
        });
        ranBeforeReturn = ran;
    });

    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_EQ(ranOn, ui_.ThreadId());
}

TEST_F(DispatcherWrapperTest, RunAndWaitRethrowsFromPoolAndOnUiThread)
{
    auto failing = [] { throw TestFailure("publish failed"); };
    bool thrownOnPool = false;
    bool thrownOnUi = false;

    // The exception is caught inside the job, so the flag proves that it came out of RunAndWait
    // and not merely out of the pool task.
    GetWithin(pool_.Run([&] {
        try {
            wrapper_.RunAndWait(failing);
        } catch (const TestFailure&) {
            thrownOnPool = true;
        }
    }));
    ui_.PostAndWait(DispatcherPriority::Normal, [&] {
        try {
            wrapper_.RunAndWait(failing);
        } catch (const TestFailure&) {
            thrownOnUi = true;
        }
    });

    EXPECT_TRUE(thrownOnPool);
    EXPECT_TRUE(thrownOnUi);
}

TEST_F(DispatcherWrapperTest, RunWithoutWaitingQueuesAtNormalPriorityAndReturnsAtOnce)
{
    Signal release;
    std::atomic<bool> releasedInTime{false};
    std::vector<std::string> order;
    // Keeps the dispatcher's thread busy until release is set, so that everything posted below is
    // queued before any of it runs. If RunWithoutWaiting blocked, Set would not be reached, the
    // wait would time out and the flag would stay false.
    ui_.Post(DispatcherPriority::High, [&] { releasedInTime = release.WaitFor(); });
    ui_.Post(DispatcherPriority::Low, [&] { order.push_back("low"); });

    wrapper_.RunWithoutWaiting([&] { order.push_back("action"); });
    // Posted after the action but expected before it, while "low" was posted earlier and is
    // expected after it. Only normal priority for the action gives that order.
    ui_.Post(DispatcherPriority::High, [&] { order.push_back("high"); });
    release.Set();
    // An empty job at the lowest priority used here, queued behind "low", so its return means that
    // the others have run.
    ui_.PostAndWait(DispatcherPriority::Low, [] {});

    EXPECT_TRUE(releasedInTime);
    EXPECT_EQ(order, (std::vector<std::string>{"high", "action", "low"}));
}

TEST_F(DispatcherWrapperTest, RunWithoutWaitingOnUiThreadRunsAtOnceAndSwallowsFailure)
{
    bool ranBeforeReturn = false;
    bool escaped = false;

    ui_.PostAndWait(DispatcherPriority::Normal, [&] {
        bool ran = false;
        wrapper_.RunWithoutWaiting([&] { ran = true; });
        ranBeforeReturn = ran;
        // Any exception is caught here, so a leak is reported as a failed check and does not reach
        // the dispatcher.
        try {
            wrapper_.RunWithoutWaiting([] { throw TestFailure("nobody waits"); });
        } catch (...) {
            escaped = true;
        }
    });

    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_FALSE(escaped);
}

} // namespace
