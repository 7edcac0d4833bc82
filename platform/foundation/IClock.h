#pragma once

#include "platform/foundation/DateTime.h"

namespace Platform {

// Source of the current instant. The process has one (Clock), which tests replace.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

} // namespace Platform
