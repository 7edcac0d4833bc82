/*
 * Puts the semaphore, pool, tasks and dispatcher under load together and compares the totals with
 * sums worked out in a plain loop. Each cycle passes through the gate, runs a pool job that may
 * throw, and publishes its result on the dispatcher's thread, so a lost update, exception or
 * publication changes a total. A second test starts thousands of short jobs and awaits them at
 * once, so that completion and await collide in many different ways.
 */
#include "framework/async/AsyncSemaphore.h"
#include "framework/async/SemaphoreGuard.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "framework/threading/DispatcherWrapper.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/TestFailure.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::TestFailure;
using Framework::AsyncSemaphore;
using Framework::DispatcherWrapper;
using Framework::SemaphoreGuard;
using Framework::Task;
using Framework::TestDispatcher;
using Framework::ThreadPool;

struct Shared {
    AsyncSemaphore gate{1};
    ThreadPool pool{4};
    TestDispatcher ui;
    // Must follow ui, since members are initialised in order of declaration and the wrapper is
    // given a reference to it.
    DispatcherWrapper wrapper{ui};
    long guardedSum = 0;   // only under the gate
    long publishedSum = 0; // only on the user-interface thread
    std::atomic<int> failuresCaught{0};
    std::atomic<int> wrongThread{0};
};

// An exception thrown in the job passes through the awaited pool task and then out of this one, so
// the caller can catch it at its own co_await.
Task<int> Compute(ThreadPool& pool, int value)
{
    co_return co_await pool.Run([value] {
        if (value % 7 == 0) {
            throw TestFailure("multiple of seven");
        }
        return value;
    });
}

// One unit of the work the application does: a gated step across an await, a pool job that may
// fail, and a blocking publication to the user-interface thread.
Task<void> Cycle(Shared& shared, int value)
{
    {
        // The inner block ends the guard's life before the pool job and the blocking publication,
        // so neither happens with the gate held.
        SemaphoreGuard guard = co_await shared.gate.LockAsync();
        // Reading before the suspension and writing after it makes any overlap visible. If two
        // cycles both read 10 and add 3 and 4, the sum ends at 13 or 14 instead of 17.
        const long before = shared.guardedSum;
        co_await shared.pool.Run([] {});
        shared.guardedSum = before + value;
    }
    // Stays 0 when the job fails, so the publication below still takes place but adds nothing.
    int computed = 0;
    try {
        computed = co_await Compute(shared.pool, value);
    } catch (const TestFailure&) {
        ++shared.failuresCaught;
    }
    shared.wrapper.RunAndWait([&shared, computed] {
        if (!shared.ui.HasThreadAccess()) {
            ++shared.wrongThread;
        }
        shared.publishedSum += computed;
    });
}

TEST(AsyncConcurrencyStressTest, CyclesFromManyThreadsThroughGatePoolAndDispatcher)
{
    constexpr int threads = 8;
    constexpr int perThread = 150;
    Shared shared;
    shared.ui.Start();
    std::vector<std::vector<Task<void>>> tasks(threads);

    std::vector<std::thread> starters;
    for (int t = 0; t < threads; ++t) {
        starters.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Gives every cycle a different value, from 1 up to 7 * 150 + 149 + 1 = 1200.
                tasks[static_cast<std::size_t>(t)].push_back(Cycle(shared, t * perThread + i + 1));
            }
        });
    }
    for (auto& starter : starters) {
        starter.join();
    }
    for (auto& own : tasks) {
        for (auto& task : own) {
            GetWithin(task);
        }
    }

    // For 1 to 1200 the gated sum is 720600. The 171 multiples of seven add up to 102942 and fail,
    // which leaves 617658 to be published.
    long expectedSum = 0;
    long expectedPublished = 0;
    int expectedFailures = 0;
    for (int value = 1; value <= threads * perThread; ++value) {
        expectedSum += value;
        if (value % 7 == 0) {
            ++expectedFailures;
        } else {
            expectedPublished += value;
        }
    }
    EXPECT_EQ(shared.guardedSum, expectedSum);
    EXPECT_EQ(shared.failuresCaught, expectedFailures);
    EXPECT_EQ(shared.wrongThread, 0);
    long published = 0;
    // publishedSum is a plain long that belongs to the dispatcher's thread, so it is read there
    // too.
    shared.ui.PostAndWait(Framework::DispatcherPriority::Normal, [&] { published = shared.publishedSum; });
    EXPECT_EQ(published, expectedPublished);
    EXPECT_EQ(shared.gate.CurrentCount(), 1U);
}

Task<int> AddOne(Task<int> inner)
{
    co_return co_await inner + 1;
}

TEST(AsyncConcurrencyStressTest, AwaitRacingCompletionNeverLosesTheWakeUp)
{
    constexpr int rounds = 3000;
    ThreadPool pool(4);
    std::vector<Task<int>> outers;
    outers.reserve(rounds);

    for (int i = 0; i < rounds; ++i) {
        // The job may finish before, during or after the moment AddOne registers its await. A lost
        // wake-up would leave the outer task incomplete, and GetWithin would abort the program.
        outers.push_back(AddOne(pool.Run([i] { return i; })));
    }

    long sum = 0;
    for (auto& outer : outers) {
        sum += GetWithin(outer);
    }
    // Each outer task gives i + 1, so the sum runs over 1 to 3000 and comes to 4501500.
    EXPECT_EQ(sum, static_cast<long>(rounds) * (rounds + 1) / 2);
}

} // namespace
