// Costs of the async layer: the database gate's uncontended round trip, a pool round trip, and
// the bare price of a coroutine task.
#include "framework/async/AsyncSemaphore.h"
#include "framework/async/SemaphoreGuard.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"

#include <benchmark/benchmark.h>

namespace {

using Framework::AsyncSemaphore;
using Framework::SemaphoreGuard;
using Framework::Task;
using Framework::ThreadPool;

Task<void> LockUnlockLoop(benchmark::State& state, AsyncSemaphore& semaphore)
{
    for (auto _ : state) {
        // The guard releases the semaphore at the end of each iteration, so the next LockAsync
        // finds it free. With a count of one, a guard kept longer would block the loop.
        SemaphoreGuard guard = co_await semaphore.LockAsync();
        benchmark::DoNotOptimize(&guard);
    }
}

void SemaphoreLockUnlock(benchmark::State& state)
{
    AsyncSemaphore semaphore(1);
    // Get waits for the coroutine to finish, which keeps the referenced semaphore and state alive
    // throughout.
    LockUnlockLoop(state, semaphore).Get();
}
BENCHMARK(SemaphoreLockUnlock);

void PoolRunGet(benchmark::State& state)
{
    // Created outside the loop, so thread start-up is not timed.
    ThreadPool pool(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(pool.Run([] { return 1; }).Get());
    }
}
// Measured with 2 and 8 threads in wall-clock time, because the benchmark thread's CPU time would
// miss its waiting for the pool.
BENCHMARK(PoolRunGet)->Arg(2)->Arg(8)->UseRealTime();

Task<int> Completed(int value)
{
    co_return value;
}

void CompletedTaskCreateGet(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state) {
        // The changing argument keeps the result from being a constant.
        benchmark::DoNotOptimize(Completed(++value).Get());
    }
}
BENCHMARK(CompletedTaskCreateGet);

} // namespace

BENCHMARK_MAIN();
