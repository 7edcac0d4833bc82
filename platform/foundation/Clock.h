#pragma once

#include "platform/foundation/IClock.h"

#include <memory>

namespace Platform {

// The process clock: the system clock unless a test put another in place.
class Clock {
public:
    static const IClock& Current();
    // Replaces the process clock until Reset (nullptr resets).
    static void Override(std::shared_ptr<IClock> clock);
    static void Reset();
};

} // namespace Platform
