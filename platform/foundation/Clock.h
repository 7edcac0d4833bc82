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

// A clock that stands still until moved; for tests and for deterministic simulations.
class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime utcNow = DateTime(2027, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    DateTime UtcNow() const override;
    void SetUtc(DateTime utc);
    void SetLocal(DateTime local); // converted through the time zone rules
    void Advance(TimeSpan span);

private:
    mutable std::mutex mutex_;
    DateTime now_;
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
