#pragma once

#include <coroutine>

namespace Framework {

class IDispatcher;
class ThreadPool;

// Where a suspended coroutine continues: on the user-interface thread it was on (posted
// through that thread's dispatcher), else on the pool it was on, else on the default pool.
// Resumption is always queued, never run inside the completing code, so that chains of
// completions cannot grow the stack and no completer runs foreign code under its locks.
class ResumeContext {
public:
    // The context of the calling thread.
    static ResumeContext Capture() noexcept;

    void Resume(std::coroutine_handle<> handle) const;

private:
    IDispatcher* dispatcher_ = nullptr;
    ThreadPool* pool_ = nullptr;
};

} // namespace Framework
