#pragma once

#include "platform/foundation/DateTime.h"
#include "platform/power/BatterySnapshotSource.h"

namespace Platform::Power {

// A battery that follows the clock alone, so that the application and its background runs see
// the same battery at the same moment: a repeating cycle of a long discharge with a slightly
// varying load, a tapering charge, and a short rest at full.
class SimulatedBatteryModel final : public BatterySnapshotSource {
public:
    static constexpr std::int32_t DesignCapacity = 50'000;     // mWh
    static constexpr std::int32_t FullChargeCapacity = 45'000; // mWh
    static constexpr TimeSpan DischargeDuration = TimeSpan(5 * TimeSpan::TicksPerHour);
    static constexpr TimeSpan ChargeDuration = TimeSpan(90 * TimeSpan::TicksPerMinute);
    static constexpr TimeSpan IdleDuration = TimeSpan(30 * TimeSpan::TicksPerMinute);
    static constexpr TimeSpan CycleDuration =
        TimeSpan(DischargeDuration.Ticks() + ChargeDuration.Ticks() + IdleDuration.Ticks());

    // True when ZANDRELL_BATTERY is "simulated".
    static bool IsSelected();

    // The battery at that UTC instant.
    static BatterySnapshot At(const DateTime& utc);
    // The battery now, by Platform::Clock.
    BatterySnapshot Read() const override;
};

} // namespace Platform::Power
