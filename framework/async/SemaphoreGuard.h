#pragma once

namespace Framework {

class AsyncSemaphore;

// Holds one count of an AsyncSemaphore and releases it when destroyed, on every path out of
// the scope that holds it.
class [[nodiscard]] SemaphoreGuard {
public:
    explicit SemaphoreGuard(AsyncSemaphore& semaphore) noexcept : semaphore_(&semaphore) {}
    ~SemaphoreGuard();
    SemaphoreGuard(SemaphoreGuard&& other) noexcept;
    SemaphoreGuard& operator=(SemaphoreGuard&& other) noexcept;
    SemaphoreGuard(const SemaphoreGuard&) = delete;
    SemaphoreGuard& operator=(const SemaphoreGuard&) = delete;

    // Releases now rather than at the end of the scope.
    void Release() noexcept;

private:
    AsyncSemaphore* semaphore_;
};

} // namespace Framework
