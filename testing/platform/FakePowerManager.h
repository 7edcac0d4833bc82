#pragma once

#include "platform/power/PowerManager.h"

#include <mutex>

namespace Platform::Power {

// A power manager that answers what a test sets; starts as a machine without a battery.
// Thread-safe.
class FakePowerManager final : public PowerManager {
public:
    Power::BatteryStatus BatteryStatus() override;
    int RemainingChargePercent() override;
    TimeSpan RemainingDischargeTime() override;

    void SetBatteryStatus(Power::BatteryStatus status);
    void SetRemainingChargePercent(int percent);
    void SetRemainingDischargeTime(TimeSpan remaining);

private:
    std::mutex mutex_;
    Power::BatteryStatus status_ = Power::BatteryStatus::NotPresent;
    int percent_ = 100;
    TimeSpan remaining_ = TimeSpan::MaxValue();
};

} // namespace Platform::Power
