#pragma once

#include "platform/foundation/DateTime.h"
#include "platform/foundation/IClock.h"
#include "platform/foundation/TimeSpan.h"

#include <mutex>

namespace Platform {

// A clock that stands still until moved.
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

} // namespace Platform
