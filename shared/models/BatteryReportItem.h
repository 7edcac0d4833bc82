#pragma once

#include "platform/power/BatteryReport.h"

#include <cstdint>

namespace Shared::Models {

// One reading of the aggregate battery report, taken when it is constructed. Capacities and the
// rate are magnitudes; the direction is in the status.
class BatteryReportItem {
public:
    explicit BatteryReportItem(const Platform::Power::BatteryReport& batteryReport);

    std::int32_t DesignCapacity() const { return designCapacity_; }
    std::int32_t FullChargeCapacity() const { return fullChargeCapacity_; }
    std::int32_t RemainingCapacity() const { return remainingCapacity_; }
    std::int32_t ChargeRate() const { return chargeRate_; }
    Platform::Power::BatteryStatus Status() const { return status_; }
    void SetStatus(Platform::Power::BatteryStatus status) { status_ = status; }
    double BatteryPercent() const { return batteryPercent_; }

private:
    void Initialize(const Platform::Power::BatteryReport& batteryReport);
    double GetBatteryPercentage() const;

    std::int32_t designCapacity_ = 0;
    std::int32_t fullChargeCapacity_ = 0;
    std::int32_t remainingCapacity_ = 0;
    std::int32_t chargeRate_ = 0;
    Platform::Power::BatteryStatus status_ = Platform::Power::BatteryStatus::NotPresent;
    double batteryPercent_ = 0;
};

} // namespace Shared::Models
