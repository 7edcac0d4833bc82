#pragma once

#include "framework/async/Task.h"
#include "framework/threading/IDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace AsyncTests {

// Only a guard against a hang: every wait in these tests ends long before it when things work.
inline constexpr std::chrono::seconds kGuard{30};

// The task's outcome; aborts the test program when the task has not completed within kGuard,
// since its threads could not be joined.
template <class T>
T GetWithin(Framework::Task<T>& task)
{
    if (!task.WaitFor(kGuard)) {
        std::fprintf(stderr, "A task did not complete within the guard time\n");
        std::abort();
    }
    return task.Get();
}

template <class T>
T GetWithin(Framework::Task<T>&& task)
{
    return GetWithin(task);
}

// Starts a coroutine on the dispatcher's thread and returns its task once the body has run up
// to its first suspension.
template <class Start>
auto StartOn(Framework::IDispatcher& dispatcher, Start start) -> decltype(start())
{
    std::optional<decltype(start())> task;
    dispatcher.PostAndWait(Framework::DispatcherPriority::Normal, [&] { task.emplace(start()); });
    return std::move(*task);
}

} // namespace AsyncTests
