#pragma once

#include "platform/power/BatteryStatus.h"
#include "shared/models/BatteryReportItem.h"

namespace Shared::Services {

// Figures derived from one reading: rate of change in percent per hour, minutes to full or
// empty, and health. Pure functions; divisions by zero give infinities or not-a-number, which
// the callers show as "no estimate".
class BatteryReportService {
public:
    // A charge or discharge rate below this counts as no rate at all.
    static constexpr int RateThresholdInMilliwatts = 50;

    static double GetChargeRateInPercentage(const Models::BatteryReportItem& batteryReportItem);
    static double GetRemainingTimeInMinutes(double BatteryPercent, double ChargeSpeedRatePer,
                                            Platform::Power::BatteryStatus bStatus);
    static double GetBatteryPhysicalPercentage(const Models::BatteryReportItem& batteryReportItem);
    static double GetRatePercentage(double Rate, int FullChargeCapacity);
};

} // namespace Shared::Services
