#include "framework/async/ThreadPool.h"

#include "platform/foundation/DebugLog.h"

#include <algorithm>
#include <stdexcept>

namespace Framework {

namespace {
thread_local ThreadPool* currentPool = nullptr;
} // namespace

ThreadPool::ThreadPool(std::size_t threadCount)
{
    if (threadCount == 0) {
        throw std::invalid_argument("ThreadPool needs at least one thread");
    }
    workers_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wakeUp_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
}

ThreadPool& ThreadPool::Default()
{
    static ThreadPool* const pool = new ThreadPool(std::max<std::size_t>(2, std::thread::hardware_concurrency()));
    return *pool;
}

ThreadPool* ThreadPool::Current() noexcept
{
    return currentPool;
}

void ThreadPool::Post(std::function<void()> job)
{
    std::lock_guard lock(mutex_);
    // A worker's own post is taken: that worker is still running and will find it.
    if (stopping_ && currentPool != this) {
        return;
    }
    jobs_.push_back(std::move(job));
    // Under the lock: once the job can run, its end may lead to the pool's destruction.
    wakeUp_.notify_one();
}

void ThreadPool::WorkerLoop()
{
    currentPool = this;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                break;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            job();
        } catch (...) {
            Platform::DebugLog::Swallowed("threading");
            // Swallowed on purpose: see Post.
        }
    }
    currentPool = nullptr;
}

} // namespace Framework
