/*
 * Checks the dispatcher that stands in for a user-interface thread: which thread runs its actions,
 * in what order, and what becomes of exceptions and of actions around Stop. Tests that depend on
 * queue order first block the dispatcher's thread with a Signal, post their actions behind it,
 * then release it. PostAndWait serves both as a subject and as the means to know that earlier
 * actions are done, which is why results can be read from plain locals afterwards.
 */
#include "testing/framework/TestDispatcher.h"

#include "framework/threading/IDispatcher.h"
#include "tests/framework/Signal.h"
#include "tests/framework/TestFailure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using AsyncTests::Signal;
using AsyncTests::TestFailure;
using Framework::DispatcherPriority;
using Framework::IDispatcher;
using Framework::TestDispatcher;

// Keeps the dispatcher's thread busy until released, so that later posts queue up behind it.
void BlockUntil(TestDispatcher& ui, Signal& release, std::atomic<bool>& releasedInTime)
{
    // High matters: if the thread has not yet taken this action when others are posted, none of
    // them can overtake it. The captured references must stay valid until the action has run.
    ui.Post(DispatcherPriority::High, [&] { releasedInTime = release.WaitFor(); });
}

// Whether the call, made on the dispatcher's thread, throws std::logic_error.
bool RefusedOnItsThread(TestDispatcher& ui, const std::function<void()>& call)
{
    bool refused = false;
    ui.PostAndWait(DispatcherPriority::Normal, [&] {
        // Catches just std::logic_error; another exception leaves the action and is rethrown by
        // PostAndWait, so it is not mistaken for a refusal.
        try {
            call();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    return refused;
}

TEST(TestDispatcherTest, ActionsRunOnItsOwnThreadWhichIsCurrentThere)
{
    TestDispatcher ui;
    ui.Start();
    std::thread::id ranOn;
    bool accessInside = false;
    IDispatcher* currentInside = nullptr;

    ui.PostAndWait(DispatcherPriority::Normal, [&] {
        ranOn = std::this_thread::get_id();
        accessInside = ui.HasThreadAccess();
        currentInside = IDispatcher::Current();
    });

    EXPECT_EQ(ranOn, ui.ThreadId());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(accessInside);
    EXPECT_EQ(currentInside, &ui);
    // Back on the test's thread, the dispatcher must be neither accessible nor current.
    EXPECT_FALSE(ui.HasThreadAccess());
    EXPECT_EQ(IDispatcher::Current(), nullptr);
}

TEST(TestDispatcherTest, HigherPriorityRunsFirstAndPostingOrderWithinOne)
{
    TestDispatcher ui;
    ui.Start();
    Signal release;
    std::atomic<bool> releasedInTime{false};
    std::vector<std::string> order;
    BlockUntil(ui, release, releasedInTime);

    ui.Post(DispatcherPriority::Low, [&] { order.push_back("low"); });
    ui.Post(DispatcherPriority::Normal, [&] { order.push_back("normal 1"); });
    ui.Post(DispatcherPriority::High, [&] { order.push_back("high"); });
    ui.Post(DispatcherPriority::Normal, [&] { order.push_back("normal 2"); });
    release.Set();
    // Low and posted last, so it runs after everything above, including the earlier low action.
    ui.PostAndWait(DispatcherPriority::Low, [] {});

    // If the wait timed out, the actions may have run before all were posted, and the order below
    // would prove nothing.
    EXPECT_TRUE(releasedInTime);
    EXPECT_EQ(order, (std::vector<std::string>{"high", "normal 1", "normal 2", "low"}));
}

TEST(TestDispatcherTest, PostAndWaitRethrowsTheActionsException)
{
    TestDispatcher ui;
    ui.Start();

    EXPECT_THROW(ui.PostAndWait(DispatcherPriority::Normal, [] { throw TestFailure("in action"); }), TestFailure);
}

TEST(TestDispatcherTest, FailedActionEndsOnlyItself)
{
    TestDispatcher ui;
    ui.Start();
    bool laterRan = false;

    ui.Post(DispatcherPriority::Normal, [] { throw TestFailure("lost"); });
    // Same priority as the failing action, so it runs after it.
    ui.PostAndWait(DispatcherPriority::Normal, [&] { laterRan = true; });

    EXPECT_TRUE(laterRan);
}

TEST(TestDispatcherTest, StopRunsQueuedActionsAndTheActionsTheyPost)
{
    TestDispatcher ui;
    ui.Start();
    Signal release;
    std::atomic<bool> releasedInTime{false};
    int ran = 0;
    BlockUntil(ui, release, releasedInTime);
    for (int i = 0; i < 10; ++i) {
        ui.Post(DispatcherPriority::Normal, [&] {
            ++ran;
            // Posted from the dispatcher's own thread, behind the normal actions still queued. Ten
            // actions that each post one more make the 20 expected below.
            ui.Post(DispatcherPriority::Low, [&] { ++ran; });
        });
    }

    release.Set();
    ui.Stop();

    EXPECT_TRUE(releasedInTime);
    EXPECT_EQ(ran, 20);
}

TEST(TestDispatcherTest, ActionsPostedAfterStopAreDropped)
{
    TestDispatcher ui;
    ui.Start();
    ui.Stop();
    bool ran = false;

    ui.Post(DispatcherPriority::Normal, [&] { ran = true; });

    // With its action dropped, PostAndWait must report an error instead of waiting for a result
    // that cannot come.
    EXPECT_THROW(ui.PostAndWait(DispatcherPriority::Normal, [&] { ran = true; }), std::future_error);
    EXPECT_FALSE(ran);
}

TEST(TestDispatcherTest, CallsThatCouldOnlyDeadlockAreRefusedOnItsOwnThread)
{
    TestDispatcher ui;
    ui.Start();

    EXPECT_TRUE(RefusedOnItsThread(ui, [&] { ui.PostAndWait(DispatcherPriority::Normal, [] {}); }));
    // Stop waits for the queue to be worked off, which the calling thread could not do while it
    // waits.
    EXPECT_TRUE(RefusedOnItsThread(ui, [&] { ui.Stop(); }));
}

} // namespace
