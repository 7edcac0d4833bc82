#pragma once

#include <cstdint>

namespace Platform {

// The C library's time zone rules (TZ honoured) for tick conversions. The rules are read again
// only by Reload(): a caller converting many instants reloads once and then converts.
class ZoneRules {
public:
    ZoneRules() = delete;

    struct LocalReading {
        std::int64_t ticks = 0;
        // The offset differs within a day either side: the wall-clock time may be a repeated one.
        bool nearChange = false;
    };

    // Reads TZ, and the zone file when TZ names none, as they are now.
    static void Reload();
    // Both clamp to the representable range of ticks.
    static LocalReading UtcToLocal(std::int64_t utcTicks);
    // A wall-clock time in a repeated hour stands for two instants; the later one (standard
    // time) unless the other is asked for. A skipped wall-clock time has one answer either way.
    static std::int64_t LocalToUtc(std::int64_t localTicks, bool otherInstant = false);
};

} // namespace Platform
