#pragma once

#include "app/models/Battery/BatteryItemList.h"
#include "platform/foundation/DateTime.h"
#include "shared/models/BatteryReportItem.h"

#include <cstdint>
#include <string>

namespace Zandrell::Services {

// Figures over a span of samples (newest first) for the pages: time per state, plug-ins,
// average rates, time since the last charge, and the ring angle of a percentage. Stateless;
// every entry but GetAngle answers 0 when anything inside it fails, a null sample included.
class GlobalService {
public:
    GlobalService() = delete;

    static double GetTotalTimeOnCharger(const Models::Battery::BatteryItemList& DescDateItems);
    static double GetTotalTimeOnDischarging(const Models::Battery::BatteryItemList& DescDateItems);
    static double GetTotalTimeOnIdle(const Models::Battery::BatteryItemList& DescDateItems);
    static std::int32_t GetPluggedInCount(const Models::Battery::BatteryItemList& DescDateItems);
    // Percent of full-charge capacity per hour, rounded to 2 decimals; nullptr reading: 0.
    static double GetAverageChargeSpeedPer(const Models::Battery::BatteryItemList& DescDateItems,
                                           const Shared::Models::BatteryReportItem* batteryReportItem);
    // Percentage points per hour; the reading plays no part.
    static double GetAverageDischargeSpeedPer(const Models::Battery::BatteryItemList& DescDateItems,
                                              const Shared::Models::BatteryReportItem* batteryReportItem);
    static double Calculate_TimeSinceLastCharge(const Models::Battery::BatteryItemList& _batItemsDescByDate);
    static double GetAngle(double PercentValue);

private:
    static double CalculateTotalTime(const Models::Battery::BatteryItemList& DescDateItems,
                                     const std::string& ForStatus);
    static double GetTimeDiffInMin(const Platform::DateTime& date1, const Platform::DateTime& date2);
    static double CalculateAverageChargeSpeed(const Models::Battery::BatteryItemList& DescDateItems);
    static double CalculateAverageDischargeSpeed(const Models::Battery::BatteryItemList& DescDateItems);
    static double CalculateAvgDiscSpeedUsingTime(const Models::Battery::BatteryItemList& DescDateItems);
};

} // namespace Zandrell::Services
