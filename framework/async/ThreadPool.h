#pragma once

#include "framework/async/Task.h"

#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Framework {

// A fixed set of worker threads taking jobs from one queue in posting order.
//
// Shutdown (the destructor) runs every job posted before it began and every job that those
// jobs post, then joins the workers; a job posted from another thread once shutdown has begun
// is dropped without running.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t threadCount);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The process's pool: one thread per hardware thread, at least two. It is never destroyed,
    // so that a job still blocked when the process ends cannot hold up its exit.
    static ThreadPool& Default();
    // The pool whose worker is the calling thread, or null.
    static ThreadPool* Current() noexcept;

    // Queues a job (work nobody awaits goes through StartAndForget). An exception that escapes
    // it is swallowed: a failed job ends only that job, never the pool or the process.
    void Post(std::function<void()> job);

    // Runs func on a worker; the task completes with its result or its exception.
    template <class F>
    Task<std::invoke_result_t<F&>> Run(F func)
    {
        co_await SwitchToWorker{this};
        co_return func();
    }

    std::size_t ThreadCount() const noexcept { return workers_.size(); }

private:
    struct SwitchToWorker {
        ThreadPool* pool;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) const
        {
            pool->Post([handle] { handle.resume(); });
        }
        void await_resume() const noexcept {}
    };

    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace Framework
