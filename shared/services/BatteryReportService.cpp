/*
 * Derives charge speed, remaining minutes and battery health from a reading's magnitudes, keeping
 * no state; the rate from one method feeds the time estimate of another.
 */
#include "shared/services/BatteryReportService.h"

#include "shared/helpers/Rounding.h"

namespace Shared::Services {

using Platform::Power::BatteryStatus;

double BatteryReportService::GetChargeRateInPercentage(const Models::BatteryReportItem& batteryReportItem)
{
    const BatteryStatus status = batteryReportItem.Status();
    // Only these two statuses have a rate; the reading's magnitude alone would not tell them apart
    // from the rest.
    if (status != BatteryStatus::Charging && status != BatteryStatus::Discharging) {
        return 0;
    }
    return GetRatePercentage(batteryReportItem.ChargeRate(), batteryReportItem.FullChargeCapacity());
}

double BatteryReportService::GetRemainingTimeInMinutes(double BatteryPercent, double ChargeSpeedRatePer,
                                                       BatteryStatus bStatus)
{
    switch (bStatus) {
    case BatteryStatus::Discharging:
        // Percent divided by percent per hour, times 60: 50 % left at 20 % an hour gives 150
        // minutes. Charging uses the missing part instead, so 80 % at that speed gives 60.
        return BatteryPercent * 60 / ChargeSpeedRatePer;
    case BatteryStatus::Charging:
        return (100 - BatteryPercent) * 60 / ChargeSpeedRatePer;
    default:
        return 0;
    }
}

double BatteryReportService::GetBatteryPhysicalPercentage(const Models::BatteryReportItem& batteryReportItem)
{
    if (batteryReportItem.DesignCapacity() == 0) {
        return 0;
    }
    const double health = static_cast<double>(batteryReportItem.FullChargeCapacity()) /
                          static_cast<double>(batteryReportItem.DesignCapacity()) * 100;
    return Helpers::Rounding::Round(health, 2);
}

double BatteryReportService::GetRatePercentage(double Rate, int FullChargeCapacity)
{
    // The threshold itself still counts: 49 gives 0, while 50 against a full capacity of 50000
    // gives 0.1 % an hour.
    if (Rate < RateThresholdInMilliwatts) {
        return 0;
    }
    return Helpers::Rounding::Round(Rate / static_cast<double>(FullChargeCapacity) * 100, 2);
}

} // namespace Shared::Services
