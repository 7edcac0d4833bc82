#pragma once

#include "platform/foundation/IClock.h"

namespace Platform {

// The instant the operating system gives.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
};

} // namespace Platform
