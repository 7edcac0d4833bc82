#pragma once

#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"

#include <functional>

namespace Framework {

// Work that nobody awaits, started the one way. A task runs from its call: handing it over
// here drops it, so it runs to its end by itself and its outcome, an exception included, is
// lost.
template <class T>
void StartAndForget(Task<T> /*started*/) noexcept
{}

// A job on a worker of the pool, queued behind the jobs posted before it; an exception that
// escapes it ends only that job.
void StartAndForget(ThreadPool& pool, std::function<void()> job);

} // namespace Framework
