#pragma once

#include "platform/foundation/TimeSpan.h"
#include "platform/power/BatteryReport.h"

#include <optional>

namespace Platform::Power {

// One read of the machine's batteries: the aggregate report and its charge level, which the
// battery and the power manager both answer from.
class BatterySnapshot {
public:
    BatterySnapshot() = default; // no battery
    BatterySnapshot(BatteryReport report, std::optional<double> percent);

    const BatteryReport& Report() const { return report_; }
    // Remaining as a share of full charge; can exceed 100. Nothing when it cannot be known.
    std::optional<double> Percent() const { return percent_; }
    // Rounded to the nearest whole percent.
    std::optional<int> WholePercent() const;
    // Remaining energy / rate while discharging at 50 mW or more, else TimeSpan::MaxValue().
    TimeSpan RemainingDischargeTime() const;

private:
    BatteryReport report_;
    std::optional<double> percent_;
};

} // namespace Platform::Power
