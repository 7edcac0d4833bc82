/*
 * Holds one UTC instant under a mutex and moves it only on request.
 */
#include "testing/platform/FakeClock.h"

namespace Platform {

namespace {

// Only a Local time is converted; any other keeps its digits and is marked as UTC.
DateTime AsUtc(DateTime time)
{
    return time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time.WithKind(DateTimeKind::Utc);
}

} // namespace

FakeClock::FakeClock(DateTime utcNow) : now_(AsUtc(utcNow)) {}

DateTime FakeClock::UtcNow() const
{
    std::lock_guard lock(mutex_);
    return now_;
}

void FakeClock::SetUtc(DateTime utc)
{
    const DateTime value = AsUtc(utc);
    std::lock_guard lock(mutex_);
    now_ = value;
}

void FakeClock::SetLocal(DateTime local)
{
    // The reverse of AsUtc: whatever is not marked Utc is read as local, so 15:00 in a zone one
    // hour ahead becomes 14:00 UTC.
    const DateTime value =
        local.Kind() == DateTimeKind::Utc ? local : local.WithKind(DateTimeKind::Local).ToUniversalTime();
    std::lock_guard lock(mutex_);
    now_ = value;
}

void FakeClock::Advance(TimeSpan span)
{
    std::lock_guard lock(mutex_);
    now_ = now_ + span;
}

} // namespace Platform
