/*
 * Moves the job into the pool's queue, keeping no handle.
 */
#include "framework/async/StartAndForget.h"

#include <utility>

namespace Framework {

void StartAndForget(ThreadPool& pool, std::function<void()> job)
{
    pool.Post(std::move(job));
}

} // namespace Framework
