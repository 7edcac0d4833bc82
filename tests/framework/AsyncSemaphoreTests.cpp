/*
 * Checks the counting semaphore by letting many coroutines compete for it and then comparing
 * counts, entry order and threads. The small coroutines beside the tests take a count and usually
 * keep it across a second wait, so a test can look at the state while the count is held. A
 * coroutine body runs on the thread that calls it up to its first suspension, and several tests
 * rely on that to fix the state before the first Release. The tests then collect the outcomes
 * through GetWithin, before the semaphores and pools that the coroutines refer to go out of scope.
 */
#include "framework/async/AsyncSemaphore.h"

#include "framework/async/SemaphoreGuard.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::kGuard;
using AsyncTests::StartOn;
using Framework::AsyncSemaphore;
using Framework::SemaphoreGuard;
using Framework::Task;
using Framework::TestDispatcher;
using Framework::ThreadPool;

// Who is inside the guarded section at once. `unguarded` is deliberately not atomic: if two
// holders ever overlapped, ThreadSanitizer would report it.
struct Occupancy {
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::atomic<int> finished{0};
    int unguarded = 0;

    void Enter()
    {
        const int now = ++inside;
        int most = mostInside.load();
        // A failed exchange reloads most, so the loop ends when this thread has stored its now or
        // another thread has stored one at least as large. With now 2 and most 1 it stores 2; if
        // another thread gets 3 in first, the reload gives 3 and the loop stops.
        while (now > most && !mostInside.compare_exchange_weak(most, now)) {
        }
        ++unguarded;
    }
    void Leave()
    {
        --inside;
        ++finished;
    }
};

// Holds the semaphore across a suspension, so that holding is not just a short stretch on one
// thread.
Task<void> HoldAcrossAwait(AsyncSemaphore& semaphore, ThreadPool& pool, Occupancy& occupancy)
{
    SemaphoreGuard guard = co_await semaphore.LockAsync();
    occupancy.Enter();
    co_await pool.Run([] { return 0; });
    // Leave has to come before the guard is destroyed at the end of the body. Otherwise the next
    // holder could enter while this one still counted as inside, and mostInside would reach 2.
    occupancy.Leave();
}

TEST(AsyncSemaphoreTest, WaitersFromManyThreadsGetInOneAtATime)
{
    constexpr int threads = 8;
    constexpr int perThread = 100;
    AsyncSemaphore semaphore(1);
    ThreadPool pool(4);
    Occupancy occupancy;
    std::vector<std::vector<Task<void>>> tasks(threads);

    std::vector<std::thread> starters;
    for (int t = 0; t < threads; ++t) {
        starters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Each starter appends to an inner vector of its own, and the outer vector has its
                // full size before the threads start, so these calls need no lock.
                tasks[static_cast<std::size_t>(t)].push_back(HoldAcrossAwait(semaphore, pool, occupancy));
            }
        });
    }
    // The inner vectors are complete, and may be read from this thread, only after the joins.
    for (auto& starter : starters) {
        starter.join();
    }
    for (auto& own : tasks) {
        for (auto& task : own) {
            GetWithin(task);
        }
    }

    EXPECT_EQ(occupancy.mostInside, 1);
    EXPECT_EQ(occupancy.finished, threads * perThread);
    EXPECT_EQ(occupancy.unguarded, threads * perThread);
    // This relies on a task completing only after the locals of its coroutine, the guard among
    // them, are gone.
    EXPECT_EQ(semaphore.CurrentCount(), 1U);
}

TEST(AsyncSemaphoreTest, WaitersHoldNoThread)
{
    // Fifty waiters on a pool of two threads: had any of them blocked a thread, the holder's
    // own await on the same pool could never run.
    constexpr int waiters = 50;
    // A count of 0 makes every coroutine suspend at LockAsync, so all fifty are queued before
    // anyone gets in.
    AsyncSemaphore semaphore(0);
    ThreadPool pool(2);
    Occupancy occupancy;
    std::vector<Task<void>> tasks;

    for (int i = 0; i < waiters; ++i) {
        // The GetWithin here waits only for the pool job that starts the coroutine. Its result is
        // the inner task, still suspended on the semaphore.
        tasks.push_back(GetWithin(pool.Run([&] { return HoldAcrossAwait(semaphore, pool, occupancy); })));
    }
    EXPECT_EQ(occupancy.inside, 0);
    // One Release is enough for all fifty, because each guard hands the count on when its
    // coroutine ends. The last one leaves it in the semaphore, which therefore ends at 1 although
    // it began at 0.
    semaphore.Release();
    for (auto& task : tasks) {
        GetWithin(task);
    }

    EXPECT_EQ(occupancy.finished, waiters);
    EXPECT_EQ(occupancy.mostInside, 1);
    EXPECT_EQ(semaphore.CurrentCount(), 1U);
}

// The gate lets the test choose the moment of the throw, after another task has queued for the
// semaphore. Unwinding then destroys the guard, and that is the release under test.
Task<void> HoldThenThrow(AsyncSemaphore& semaphore, AsyncSemaphore& gate)
{
    SemaphoreGuard guard = co_await semaphore.LockAsync();
    co_await gate.WaitAsync();
    throw std::runtime_error("failed while holding");
}

Task<void> TakeAndRelease(AsyncSemaphore& semaphore)
{
    SemaphoreGuard guard = co_await semaphore.LockAsync();
}

TEST(AsyncSemaphoreTest, HolderThatThrowsStillReleases)
{
    AsyncSemaphore semaphore(1);
    AsyncSemaphore gate(0);
    Task<void> failing = HoldThenThrow(semaphore, gate);
    Task<void> next = TakeAndRelease(semaphore);
    // The failing task has already taken the only count on this thread, so this one must be
    // waiting.
    EXPECT_FALSE(next.IsCompleted());

    gate.Release();

    // The wait is bounded first, so that Get below only has to rethrow the stored exception and
    // cannot hang.
    ASSERT_TRUE(failing.WaitFor(kGuard));
    EXPECT_THROW(failing.Get(), std::runtime_error);
    GetWithin(next);
    EXPECT_EQ(semaphore.CurrentCount(), 1U);
}

// Enters and keeps its count, recording the order of entry.
struct EntryLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> order;

    void Add(int index)
    {
        std::lock_guard lock(mutex);
        order.push_back(index);
        changed.notify_all();
    }
    // Answers false when kGuard passes before the log holds count entries. The predicate is
    // checked under the mutex, so an entry added before the wait begins is not missed.
    bool WaitForCount(std::size_t count)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kGuard, [&] { return order.size() >= count; });
    }
};

// Takes no guard, so the count is never given back and each Release can admit just one waiter.
Task<void> EnterAndKeep(AsyncSemaphore& semaphore, EntryLog& log, int index)
{
    co_await semaphore.WaitAsync();
    log.Add(index);
}

TEST(AsyncSemaphoreTest, ReleaseAdmitsWaitersInArrivalOrder)
{
    constexpr int waiters = 5;
    AsyncSemaphore semaphore(0);
    EntryLog log;
    std::vector<Task<void>> tasks;
    for (int i = 0; i < waiters; ++i) {
        tasks.push_back(EnterAndKeep(semaphore, log, i));
    }

    for (int i = 0; i < waiters; ++i) {
        semaphore.Release();
        // Waiting for entry i before the next Release keeps the log honest: two waiters admitted
        // together could reach Add in either order.
        ASSERT_TRUE(log.WaitForCount(static_cast<std::size_t>(i) + 1));
    }

    EXPECT_EQ(log.order, (std::vector<int>{0, 1, 2, 3, 4}));
    // Five releases were used up by five waiters, so nothing is left over.
    EXPECT_EQ(semaphore.CurrentCount(), 0U);
    for (auto& task : tasks) {
        GetWithin(task);
    }
}

Task<void> EnterThenHold(AsyncSemaphore& semaphore, AsyncSemaphore& hold, std::atomic<int>& entered)
{
    SemaphoreGuard guard = co_await semaphore.LockAsync();
    ++entered;
    co_await hold.WaitAsync();
}

TEST(AsyncSemaphoreTest, CountOfTwoAdmitsTwoAtOnceAndTheThirdAfterARelease)
{
    AsyncSemaphore semaphore(2);
    AsyncSemaphore hold(0);
    std::atomic<int> entered{0};

    Task<void> first = EnterThenHold(semaphore, hold, entered);
    Task<void> second = EnterThenHold(semaphore, hold, entered);
    Task<void> third = EnterThenHold(semaphore, hold, entered);

    // No wait is needed here: the first two calls ran on this thread through the increment and
    // stopped at hold, while the third stopped at the semaphore.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(semaphore.CurrentCount(), 0U);
    // All three releases may come before the third task reaches hold. The semaphore keeps an
    // unused one as a count, so that task finds it later.
    hold.Release();
    hold.Release();
    hold.Release();
    GetWithin(first);
    GetWithin(second);
    GetWithin(third);
    EXPECT_EQ(entered, 3);
    EXPECT_EQ(semaphore.CurrentCount(), 2U);
}

Task<std::thread::id> WaitThenTellThread(AsyncSemaphore& semaphore)
{
    co_await semaphore.WaitAsync();
    co_return std::this_thread::get_id();
}

TEST(AsyncSemaphoreTest, WaiterOnDispatcherThreadResumesThere)
{
    TestDispatcher ui;
    ui.Start();
    AsyncSemaphore semaphore(0);
    // StartOn returns once the coroutine has suspended on the dispatcher's thread. The Release
    // below comes from the test thread, so resuming on the dispatcher cannot be a side effect of
    // where Release was called.
    Task<std::thread::id> task = StartOn(ui, [&] { return WaitThenTellThread(semaphore); });

    semaphore.Release();

    EXPECT_EQ(GetWithin(task), ui.ThreadId());
}

// The way a process-wide gate is held: a function-local static.
AsyncSemaphore& ProcessGate()
{
    static AsyncSemaphore gate(1);
    return gate;
}

// The starting 99 is a value neither semaphore reaches here, so a count that was never recorded
// fails the checks.
struct HeldCounts {
    std::size_t gateAfterMoves = 99;
    std::size_t otherAfterAssignment = 99;
};

Task<void> MoveGuardsAround(AsyncSemaphore& gate, AsyncSemaphore& other, HeldCounts& counts)
{
    SemaphoreGuard guard = co_await gate.LockAsync();
    SemaphoreGuard moved = std::move(guard);
    SemaphoreGuard target = co_await other.LockAsync();
    target = std::move(moved); // gives back other's count, keeps the gate's
    // Both counts are read while target is still alive. The gate shows 0 because its count has
    // only changed hands, from guard to moved to target, and other is back at 1 because the
    // assignment released what target held before.
    counts.gateAfterMoves = gate.CurrentCount();
    counts.otherAfterAssignment = other.CurrentCount();
}

TEST(AsyncSemaphoreTest, MovedGuardReleasesExactlyOnce)
{
    AsyncSemaphore other(1);
    HeldCounts counts;

    GetWithin(MoveGuardsAround(ProcessGate(), other, counts));

    EXPECT_EQ(counts.gateAfterMoves, 0U);
    EXPECT_EQ(counts.otherAfterAssignment, 1U);
    // At the end of the coroutine three guards were destroyed but only target still held a count,
    // so the gate returns to 1 and not to 2 or 3.
    EXPECT_EQ(ProcessGate().CurrentCount(), 1U);
    EXPECT_EQ(other.CurrentCount(), 1U);
}

TEST(AsyncSemaphoreTest, GuardReleasedEarlyDoesNotReleaseAgain)
{
    AsyncSemaphore semaphore(1);
    {
        // The semaphore is passed as a parameter, not captured: the lambda object dies at the end
        // of this statement, and a coroutine frame keeps its parameters but not the captures of
        // its lambda.
        Task<SemaphoreGuard> take = [](AsyncSemaphore& s) -> Task<SemaphoreGuard> {
            co_return co_await s.LockAsync();
        }(semaphore);
        SemaphoreGuard guard = take.Get();
        EXPECT_EQ(semaphore.CurrentCount(), 0U);
        guard.Release();
        EXPECT_EQ(semaphore.CurrentCount(), 1U);
    }

    // A second release by the destructor of the guard would show up here as 2.
    EXPECT_EQ(semaphore.CurrentCount(), 1U);
}

} // namespace
