#pragma once

#include "platform/foundation/TimeSpan.h"
#include "platform/power/BatteryStatus.h"

#include <memory>

namespace Platform::Power {

// The system's own view of the battery: status, whole percentage, and how long it lasts.
class PowerManager {
public:
    virtual ~PowerManager() = default;

    virtual Power::BatteryStatus BatteryStatus() = 0;
    // 0 to 100 (more when a battery reports above full); 100 when there is no battery.
    virtual int RemainingChargePercent() = 0;
    // TimeSpan::MaxValue() when unknown: not discharging, a rate below 50 mW, or no battery.
    virtual TimeSpan RemainingDischargeTime() = 0;

    // The power manager of the process, built on the same source as Battery::AggregateBattery().
    static std::shared_ptr<PowerManager> Current();
    static void OverrideCurrent(std::shared_ptr<PowerManager> powerManager); // nullptr resets
};

} // namespace Platform::Power
