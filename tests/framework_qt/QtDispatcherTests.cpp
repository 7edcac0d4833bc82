/*
 * Exercises the dispatcher that runs actions on the GUI thread: their order, waiting from other
 * threads, failures, resuming coroutines and what happens to a queue when its dispatcher is
 * destroyed. The test's own thread is the GUI thread, so posted actions run when a test spins the
 * event loop or calls RunQueued. Tests that block on the dispatcher do so from a helper thread
 * while this one keeps processing events.
 */
#include "framework/qt/QtDispatcher.h"

#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "framework/threading/DispatcherPriority.h"
#include "framework/threading/IDispatcher.h"
#include "tests/framework/TestFailure.h"
#include "tests/framework_qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using AsyncTests::TestFailure;
using Framework::DispatcherPriority;
using Framework::IDispatcher;
using Framework::Task;
using Framework::ThreadPool;
using Framework::Qt::QtDispatcher;
using QtTests::SpinUntil;

// Runs the wait on another thread while this one, the GUI thread, runs its events. Aborts the
// test program when the wait has not ended within the guard time, since its thread could not
// be joined.
bool WaitOnAnotherThread(const std::function<void()>& wait)
{
    // Atomic because the waiter sets it while the GUI thread polls it.
    std::atomic<bool> done{false};
    std::thread waiter([&] {
        wait();
        done = true;
    });
    // Joining straight away would stop the GUI thread from running the very action the waiter is
    // waiting for.
    if (!SpinUntil([&] { return done.load(); })) {
        std::fprintf(stderr, "A wait on another thread did not end within the guard time\n");
        std::abort();
    }
    waiter.join();
    return true;
}

TEST(QtDispatcherTest, RunsPostedActionsOnTheGuiThreadHigherPriorityFirst)
{
    QtDispatcher dispatcher;
    std::vector<std::string> ran;
    bool allOnGui = true;
    auto record = [&](const char* name) {
        // The name is copied because the parameter is gone once record returns; the other captures
        // are locals of the test and outlive the actions.
        return [&, name] {
            allOnGui = allOnGui && dispatcher.HasThreadAccess();
            ran.emplace_back(name);
        };
    };

    dispatcher.Post(DispatcherPriority::Low, record("low"));
    dispatcher.Post(DispatcherPriority::Normal, record("normal 1"));
    dispatcher.Post(DispatcherPriority::High, record("high"));
    dispatcher.Post(DispatcherPriority::Normal, record("normal 2"));
    EXPECT_TRUE(ran.empty()) << "posting queues, also on the dispatcher's own thread";

    ASSERT_TRUE(SpinUntil([&] { return ran.size() == 4; }));
    // Priority decides first and posting order second: "high" was posted third but runs first,
    // "normal 1" stays ahead of "normal 2", and "low", posted first, comes last.
    EXPECT_EQ(ran, (std::vector<std::string>{"high", "normal 1", "normal 2", "low"}));
    EXPECT_TRUE(allOnGui);
}

TEST(QtDispatcherTest, IsTheGuiThreadsCurrentDispatcherWhileItLives)
{
    std::optional<QtDispatcher> dispatcher(std::in_place);
    EXPECT_EQ(IDispatcher::Current(), &*dispatcher);
    EXPECT_TRUE(dispatcher->HasThreadAccess());
    bool hasAccessElsewhere = true;
    // Joined before the result is read, so the plain bool is not shared between running threads.
    std::thread([&] { hasAccessElsewhere = dispatcher->HasThreadAccess(); }).join();
    EXPECT_FALSE(hasAccessElsewhere);

    dispatcher.reset();
    EXPECT_EQ(IDispatcher::Current(), nullptr);
}

TEST(QtDispatcherTest, PostAndWaitFromAnotherThreadReturnsOnceTheActionHasRunThere)
{
    QtDispatcher dispatcher;
    bool ranOnGui = false;
    bool ranBeforeReturn = false;

    ASSERT_TRUE(WaitOnAnotherThread([&] {
        bool ran = false;
        dispatcher.PostAndWait(DispatcherPriority::Normal, [&] {
            ranOnGui = dispatcher.HasThreadAccess();
            ran = true;
        });
        // Copied right after the call returns, so it is true only if the action had already run by
        // then.
        ranBeforeReturn = ran;
    }));
    EXPECT_TRUE(ranOnGui);
    EXPECT_TRUE(ranBeforeReturn);
}

TEST(QtDispatcherTest, PostAndWaitRethrowsTheActionsFailureOnTheWaitingThread)
{
    QtDispatcher dispatcher;
    bool caught = false;

    ASSERT_TRUE(WaitOnAnotherThread([&] {
        // Caught inside the waiter because an exception that leaves a thread's function ends the
        // program.
        try {
            dispatcher.PostAndWait(DispatcherPriority::Normal, [] { throw TestFailure("failed on the GUI thread"); });
        } catch (const TestFailure&) {
            caught = true;
        }
    }));
    EXPECT_TRUE(caught);
}

TEST(QtDispatcherTest, PostAndWaitOnTheGuiThreadItselfIsRefused)
{
    QtDispatcher dispatcher;
    // Waiting here would block the one thread that can run the action, so the call throws instead
    // of hanging.
    EXPECT_THROW(dispatcher.PostAndWait(DispatcherPriority::Normal, [] {}), std::logic_error);
}

TEST(QtDispatcherTest, AFailedActionEndsOnlyItself)
{
    QtDispatcher dispatcher;
    bool laterRan = false;

    // Both actions have the same priority, so the failing one runs first and the later one shows
    // that the queue goes on.
    dispatcher.Post(DispatcherPriority::Normal, [] { throw TestFailure("one action fails"); });
    dispatcher.Post(DispatcherPriority::Normal, [&] { laterRan = true; });

    EXPECT_TRUE(SpinUntil([&] { return laterRan; }));
}

TEST(QtDispatcherTest, ACoroutineAwaitingOnTheGuiThreadResumesThere)
{
    QtDispatcher dispatcher;
    ThreadPool pool(1);
    std::thread::id workedOn;
    std::thread::id resumedOn;
    bool done = false;

    // A coroutine lambda reaches its captures through the closure object, so the closure is a
    // named local that outlives the suspension. Calling a temporary lambda would leave them
    // dangling.
    auto body = [&]() -> Task<void> {
        workedOn = co_await pool.Run([] { return std::this_thread::get_id(); });
        resumedOn = std::this_thread::get_id();
        done = true;
    };
    [[maybe_unused]] const Task<void> running = body();

    // The resumption is posted to this thread, so the loop has to run for the coroutine to finish.
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(QtDispatcherTest, ActionsStillQueuedWhenItGoesAreDroppedUnrun)
{
    std::optional<QtDispatcher> dispatcher(std::in_place);
    bool ran = false;
    // The action captures a copy of this pointer, which raises its use count. A count back at 1
    // shows that the action was destroyed as well as skipped.
    auto held = std::make_shared<int>(0);
    dispatcher->Post(DispatcherPriority::Normal, [&ran, held] { ran = true; });

    dispatcher.reset();
    // Gives an event left over from the dispatcher the chance to run, which would set the flag.
    QCoreApplication::processEvents();

    EXPECT_FALSE(ran);
    EXPECT_EQ(held.use_count(), 1) << "the dropped action is freed";
}

TEST(QtDispatcherTest, RunQueuedRunsWhatIsQueuedAndWhatThatPostsWithoutTheLoop)
{
    QtDispatcher dispatcher;
    std::vector<int> ran;
    // The first action posts the second while the queue is being run, and at a lower priority.
    // RunQueued must pick that up too and so give 1, 2 in a single call.
    dispatcher.Post(DispatcherPriority::Normal, [&] {
        ran.push_back(1);
        dispatcher.Post(DispatcherPriority::Low, [&] { ran.push_back(2); });
    });

    dispatcher.RunQueued();

    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
