#pragma once

#include "platform/foundation/Event.h"
#include "platform/power/BatteryReport.h"

#include <memory>

namespace Platform::Power {

// The aggregate of every battery of the machine.
class Battery {
public:
    virtual ~Battery() = default;

    // Never throws: a battery that cannot be read gives NotPresent or absent measurements.
    virtual BatteryReport GetReport() = 0;

    // Raised on a pool thread when the report changed; handlers call GetReport().
    Event<>& ReportUpdated() { return reportUpdated_; }

    // The process's aggregate battery: the simulated one when ZANDRELL_BATTERY=simulated,
    // otherwise the one read from the power-supply class of sysfs. Tests replace it.
    static std::shared_ptr<Battery> AggregateBattery();
    static void OverrideAggregateBattery(std::shared_ptr<Battery> battery); // nullptr resets

protected:
    Event<> reportUpdated_;
};

} // namespace Platform::Power
