/*
 * Keeps three independent values under one mutex. Setting one neither adjusts the others nor
 * raises an event, so a test sets each value that has to agree.
 */
#include "testing/platform/FakePowerManager.h"

namespace Platform::Power {

Power::BatteryStatus FakePowerManager::BatteryStatus()
{
    std::lock_guard lock(mutex_);
    return status_;
}

int FakePowerManager::RemainingChargePercent()
{
    std::lock_guard lock(mutex_);
    return percent_;
}

TimeSpan FakePowerManager::RemainingDischargeTime()
{
    std::lock_guard lock(mutex_);
    return remaining_;
}

void FakePowerManager::SetBatteryStatus(Power::BatteryStatus status)
{
    std::lock_guard lock(mutex_);
    status_ = status;
}

void FakePowerManager::SetRemainingChargePercent(int percent)
{
    std::lock_guard lock(mutex_);
    // Stored without a range check, so a test can also hand out a percentage outside 0 to 100.
    percent_ = percent;
}

void FakePowerManager::SetRemainingDischargeTime(TimeSpan remaining)
{
    std::lock_guard lock(mutex_);
    remaining_ = remaining;
}

} // namespace Platform::Power
