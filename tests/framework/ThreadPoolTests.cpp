/*
 * Checks that a pool runs jobs on its own workers, hands results and exceptions of Run to a task,
 * survives failing jobs posted with Post, and finishes its queue on destruction. Pools with one
 * worker are used where order or survival of a worker matters, larger ones where jobs must
 * overlap. Jobs write to locals of the test, so each test waits for its jobs before it reads them.
 */
#include "framework/async/ThreadPool.h"

#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/Signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::kGuard;
using AsyncTests::Signal;
using Framework::Task;
using Framework::ThreadPool;

TEST(ThreadPoolTest, RunCompletesWithTheResultComputedOnAWorker)
{
    ThreadPool pool(2);
    const std::thread::id caller = std::this_thread::get_id();

    const bool onWorker =
        GetWithin(pool.Run([&] { return ThreadPool::Current() == &pool && std::this_thread::get_id() != caller; }));

    EXPECT_TRUE(onWorker);
}

TEST(ThreadPoolTest, RunOfVoidFunctionCompletesAfterItRan)
{
    ThreadPool pool(2);
    int value = 0;

    GetWithin(pool.Run([&] { value = 11; }));

    EXPECT_EQ(value, 11);
}

TEST(ThreadPoolTest, RunPassesTheFunctionsExceptionToTheTask)
{
    ThreadPool pool(2);

    // The return type must be spelled out: a lambda that only throws would be deduced as void and
    // give no Task<int>.
    Task<int> task = pool.Run([]() -> int { throw std::out_of_range("bad index"); });

    ASSERT_TRUE(task.WaitFor(kGuard));
    EXPECT_THROW(task.Get(), std::out_of_range);
}

TEST(ThreadPoolTest, FailedJobEndsOnlyThatJob)
{
    ThreadPool pool(1);

    pool.Post([] { throw std::runtime_error("job failed"); });

    // The pool's sole worker took the failing job first, so an answer shows that it is still
    // serving.
    EXPECT_EQ(GetWithin(pool.Run([] { return 4; })), 4);
}

TEST(ThreadPoolTest, EveryThreadServesJobsAtTheSameTime)
{
    constexpr int threads = 4;
    ThreadPool pool(threads);
    std::mutex mutex;
    std::condition_variable arrived;
    int present = 0;
    std::vector<Task<bool>> tasks;

    for (int i = 0; i < threads; ++i) {
        tasks.push_back(pool.Run([&] {
            std::unique_lock lock(mutex);
            ++present;
            arrived.notify_all();
            // Waiting releases the mutex, so the other jobs can enter and count themselves. The
            // fourth makes present 4 and all return true; if fewer than four threads served, the
            // waiting jobs would time out and return false.
            return arrived.wait_for(lock, kGuard, [&] { return present == threads; });
        }));
    }

    for (auto& task : tasks) {
        EXPECT_TRUE(GetWithin(task));
    }
    EXPECT_EQ(pool.ThreadCount(), static_cast<std::size_t>(threads));
}

TEST(ThreadPoolTest, OneThreadRunsJobsInPostingOrder)
{
    ThreadPool pool(1);
    std::vector<int> order;

    for (int i = 0; i < 100; ++i) {
        pool.Post([&order, i] { order.push_back(i); });
    }
    // Acts as a barrier: posted last to a single worker, it completes after the 100 jobs. That one
    // worker is also why order needs no lock.
    GetWithin(pool.Run([] {}));

    ASSERT_EQ(order.size(), 100U);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
}

TEST(ThreadPoolTest, ShutdownRunsQueuedJobsAndTheJobsTheyPost)
{
    std::atomic<int> ran{0};
    Signal go;
    {
        auto pool = std::make_unique<ThreadPool>(1);
        // The jobs need the raw pointer because reset() clears the unique_ptr before it destroys
        // the pool, while jobs are still posting to it.
        ThreadPool* raw = pool.get();
        // Holds the only worker so that all 100 jobs are queued before the first one runs.
        pool->Post([&] { go.WaitFor(); });
        for (int i = 0; i < 100; ++i) {
            pool->Post([&ran, raw] {
                ++ran;
                raw->Post([&ran] { ++ran; });
            });
        }
        go.Set();
        pool.reset();
    }

    // 100 queued jobs plus the one each of them posts.
    EXPECT_EQ(ran, 200);
}

TEST(ThreadPoolTest, CurrentIsNullOffThePool)
{
    // The test's own thread is not a worker of a pool.
    EXPECT_EQ(ThreadPool::Current(), nullptr);
}

TEST(ThreadPoolTest, DefaultPoolHasAtLeastTwoThreads)
{
    EXPECT_GE(ThreadPool::Default().ThreadCount(), 2U);
    EXPECT_TRUE(GetWithin(ThreadPool::Default().Run([] { return ThreadPool::Current() == &ThreadPool::Default(); })));
}

TEST(ThreadPoolTest, ZeroThreadsAreRefused)
{
    EXPECT_THROW(ThreadPool(0), std::invalid_argument);
}

} // namespace
