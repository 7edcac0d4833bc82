#pragma once

#include "framework/async/AsyncSemaphore.h"

namespace Zandrell::Database {

// The process-wide gate of the samples database: one asynchronous operation at a time.
class DBOperation {
public:
    DBOperation() = delete;

    // Made with a count of 1 on first use, kept until the process ends.
    static Framework::AsyncSemaphore& DatabaseOperation();
};

} // namespace Zandrell::Database
