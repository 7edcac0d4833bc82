#include "platform/foundation/LocalZone.h"

#include "platform/foundation/ZoneRules.h"

namespace Platform {

LocalZone::LocalZone()
{
    ZoneRules::Reload();
}

DateTime LocalZone::ToLocalTime(const DateTime& time) const
{
    if (time.kind_ == DateTimeKind::Local) {
        return time;
    }
    const ZoneRules::LocalReading reading = ZoneRules::UtcToLocal(time.ticks_);
    DateTime local(reading.ticks, DateTimeKind::Local);
    // In a repeated hour the wall-clock time alone would convert back to the later instant.
    if (reading.nearChange && ZoneRules::LocalToUtc(local.ticks_) != time.ticks_ &&
        ZoneRules::LocalToUtc(local.ticks_, true) == time.ticks_) {
        local.otherInstant_ = true;
    }
    return local;
}

} // namespace Platform
