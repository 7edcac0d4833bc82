#pragma once

#include <chrono>
#include <functional>

namespace Framework {

// Calls a function once a delay has passed. What Delay waits on; tests put a manual one in
// place of the real clock.
class ITimerService {
public:
    virtual ~ITimerService() = default;

    // The callback runs on the service's own thread and must not block.
    virtual void Schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;

    // The service Delay uses: the one set last, else a process-wide ThreadTimerService.
    static ITimerService& Current();
    // Null restores the process-wide service. The caller keeps the service alive while set.
    static void SetCurrent(ITimerService* service) noexcept;

protected:
    ITimerService() = default;
    ITimerService(const ITimerService&) = default;
    ITimerService& operator=(const ITimerService&) = default;
};

} // namespace Framework
