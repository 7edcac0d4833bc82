#include "platform/foundation/ZoneRules.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/TimeSpan.h"

#include <ctime>
#include <mutex>

namespace Platform {

namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
// 1970-01-01, where time_t counts from.
constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::int64_t ClampTicks(std::int64_t ticks)
{
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

struct ZoneState {
    std::int64_t offsetSeconds = 0;
    bool daylight = false;
};

// localtime_r, unlike localtime, does not look at TZ again by itself: only tzset() does.
ZoneState ZoneAt(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!::localtime_r(&time, &local)) {
        return {};
    }
    return {local.tm_gmtoff, local.tm_isdst > 0};
}

// The C library guards its zone state with a lock that race detectors cannot see; one lock of
// our own around every conversion keeps the reloads that tzset() may do ordered and visible.
std::mutex& ZoneMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

void ZoneRules::Reload()
{
    const std::lock_guard lock(ZoneMutex());
    // Without TZ this looks at the zone file (a stat at least) every time: once per batch.
    ::tzset();
}

ZoneRules::LocalReading ZoneRules::UtcToLocal(std::int64_t utcTicks)
{
    const std::lock_guard lock(ZoneMutex());
    const std::int64_t seconds = FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond);
    const ZoneState zone = ZoneAt(seconds);
    const bool nearChange = ZoneAt(seconds - 86'400).offsetSeconds != zone.offsetSeconds ||
                            ZoneAt(seconds + 86'400).offsetSeconds != zone.offsetSeconds;
    return {ClampTicks(utcTicks + zone.offsetSeconds * TicksPerSecond), nearChange};
}

std::int64_t ZoneRules::LocalToUtc(std::int64_t localTicks, bool otherInstant)
{
    const std::lock_guard lock(ZoneMutex());
    // The wall-clock seconds as if they were UTC; the offsets a day either side bracket any
    // transition near them.
    const std::int64_t wall = FloorDiv(localTicks - UnixEpochTicks, TicksPerSecond);
    const ZoneState before = ZoneAt(wall - 86'400);
    const ZoneState after = ZoneAt(wall + 86'400);
    const bool beforeFits = ZoneAt(wall - before.offsetSeconds).offsetSeconds == before.offsetSeconds;
    const bool afterFits = ZoneAt(wall - after.offsetSeconds).offsetSeconds == after.offsetSeconds;
    std::int64_t offset = 0;
    if (beforeFits != afterFits) {
        offset = beforeFits ? before.offsetSeconds : after.offsetSeconds;
    } else {
        // Both fit: a repeated hour. Neither: a skipped hour. Either way standard time wins.
        if (before.daylight != after.daylight) {
            offset = before.daylight ? after.offsetSeconds : before.offsetSeconds;
        } else {
            offset = beforeFits ? after.offsetSeconds : before.offsetSeconds;
        }
        if (otherInstant && beforeFits) {
            offset = offset == before.offsetSeconds ? after.offsetSeconds : before.offsetSeconds;
        }
    }
    return ClampTicks(localTicks - offset * TicksPerSecond);
}

} // namespace Platform
