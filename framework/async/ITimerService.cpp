#include "framework/async/ITimerService.h"

#include "framework/async/ThreadTimerService.h"

#include <atomic>

namespace Framework {

namespace {

std::atomic<ITimerService*> currentService{nullptr};

ITimerService& ProcessService()
{
    // Never destroyed, like the default pool, so that a pending delay cannot hold up exit.
    static ThreadTimerService* const service = new ThreadTimerService();
    return *service;
}

} // namespace

ITimerService& ITimerService::Current()
{
    ITimerService* service = currentService.load(std::memory_order_acquire);
    return service != nullptr ? *service : ProcessService();
}

void ITimerService::SetCurrent(ITimerService* service) noexcept
{
    currentService.store(service, std::memory_order_release);
}

} // namespace Framework
