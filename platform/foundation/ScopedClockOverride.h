#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/IClock.h"

#include <memory>
#include <utility>

namespace Platform {

// Puts a clock in place for one scope.
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(std::shared_ptr<IClock> clock) { Clock::Override(std::move(clock)); }
    ~ScopedClockOverride() { Clock::Reset(); }
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;
};

} // namespace Platform
