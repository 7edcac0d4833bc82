#pragma once

#include "platform/foundation/DateTime.h"

#include <memory>
#include <mutex>

namespace Platform {

// Source of the current instant. The process has one, which tests replace.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
};

class Clock {
public:
    static const IClock& Current();
    // Replaces the process clock until Reset (nullptr resets).
    static void Override(std::shared_ptr<IClock> clock);
    static void Reset();
};

// Puts a clock in place for one scope.
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(std::shared_ptr<IClock> clock) { Clock::Override(std::move(clock)); }
    ~ScopedClockOverride() { Clock::Reset(); }
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;
};

} // namespace Platform
