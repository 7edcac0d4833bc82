/*
 * Passes one count from guard to guard; a null pointer marks a guard that owes nothing.
 */
#include "framework/async/SemaphoreGuard.h"

#include "framework/async/AsyncSemaphore.h"

#include <utility>

namespace Framework {

SemaphoreGuard::~SemaphoreGuard()
{
    Release();
}

SemaphoreGuard::SemaphoreGuard(SemaphoreGuard&& other) noexcept : semaphore_(std::exchange(other.semaphore_, nullptr))
{}

SemaphoreGuard& SemaphoreGuard::operator=(SemaphoreGuard&& other) noexcept
{
    if (this != &other) {
        Release();
        semaphore_ = std::exchange(other.semaphore_, nullptr);
    }
    return *this;
}

void SemaphoreGuard::Release() noexcept
{
    if (semaphore_ != nullptr) {
        // Cleared before the call, so a later Release or the destructor does not give the count
        // back twice.
        std::exchange(semaphore_, nullptr)->Release();
    }
}

} // namespace Framework
