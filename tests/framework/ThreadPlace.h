#pragma once

#include "framework/async/ThreadPool.h"
#include "framework/threading/IDispatcher.h"

#include <thread>

namespace AsyncTests {

// Where code ran: the thread, and the dispatcher or pool it belongs to.
struct ThreadPlace {
    std::thread::id thread;
    Framework::IDispatcher* dispatcher = nullptr;
    Framework::ThreadPool* pool = nullptr;

    static ThreadPlace Here()
    {
        return {std::this_thread::get_id(), Framework::IDispatcher::Current(), Framework::ThreadPool::Current()};
    }
};

} // namespace AsyncTests
