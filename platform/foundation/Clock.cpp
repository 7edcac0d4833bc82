#include "platform/foundation/Clock.h"

#include "platform/foundation/SystemClock.h"

#include <mutex>

namespace Platform {

namespace {

// A mutex rather than std::atomic<std::shared_ptr>, whose lock the thread sanitizer cannot see.
struct OverrideSlot {
    std::mutex mutex;
    std::shared_ptr<IClock> clock;

    // Never destroyed, like the clock below: a pool thread may still ask for the time while the
    // process exits.
    static OverrideSlot& Instance()
    {
        static OverrideSlot* const slot = new OverrideSlot;
        return *slot;
    }
    std::shared_ptr<IClock> Load()
    {
        std::lock_guard lock(mutex);
        return clock;
    }
    // The replaced clock goes with the parameter, after the lock is released.
    void Store(std::shared_ptr<IClock> value)
    {
        std::lock_guard lock(mutex);
        clock.swap(value);
    }
};

} // namespace

const IClock& Clock::Current()
{
    static const SystemClock* const systemClock = new SystemClock;
    // The reference handed out stays valid until this thread asks again, even if another thread
    // resets the override meanwhile.
    thread_local std::shared_ptr<IClock> lastRead;
    lastRead = OverrideSlot::Instance().Load();
    if (!lastRead) {
        return *systemClock;
    }
    return *lastRead;
}

void Clock::Override(std::shared_ptr<IClock> clock)
{
    OverrideSlot::Instance().Store(std::move(clock));
}

void Clock::Reset()
{
    OverrideSlot::Instance().Store(nullptr);
}

} // namespace Platform
