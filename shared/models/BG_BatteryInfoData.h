#pragma once

#include "platform/power/BatteryStatus.h"
#include "shared/models/BatteryReportItem.h"

#include <cstdint>

namespace Shared::Models {

// One background run's reading with the remaining time and the time since the last charge as
// the background side works them out. Building it keeps the shared time-since-last-charge and
// previous-run raw settings current.
class BG_BatteryInfoData {
public:
    explicit BG_BatteryInfoData(BatteryReportItem batteryReportItem);

    const BatteryReportItem& _batteryReportItem() const { return batteryReportItem_; }
    std::int32_t DesignCapacity() const { return designCapacity_; }
    std::int32_t FullChargeCapacity() const { return fullChargeCapacity_; }
    std::int32_t RemainingCapacity() const { return remainingCapacity_; }
    std::int32_t ChargeRate() const { return chargeRate_; }
    Platform::Power::BatteryStatus Status() const { return status_; }
    void SetStatus(Platform::Power::BatteryStatus status) { status_ = status; }
    double BatteryPercent() const { return batteryPercent_; }
    double RemainingTimeInMinutes() const { return remainingTimeInMinutes_; }
    double TimeSinceLastChargeInMinutes() const { return timeSinceLastChargeInMinutes_; }

private:
    void InitBgInfoData();
    void UpdateTimeSinceLastCharge();
    void UpdatePreviousRun();

    BatteryReportItem batteryReportItem_;
    std::int32_t designCapacity_ = 0;
    std::int32_t fullChargeCapacity_ = 0;
    std::int32_t remainingCapacity_ = 0;
    std::int32_t chargeRate_ = 0;
    Platform::Power::BatteryStatus status_ = Platform::Power::BatteryStatus::NotPresent;
    double batteryPercent_ = 0;
    double remainingTimeInMinutes_ = 0;
    double timeSinceLastChargeInMinutes_ = 0;
};

} // namespace Shared::Models
