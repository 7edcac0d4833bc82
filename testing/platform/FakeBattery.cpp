/*
 * Keeps one report under a mutex; setting it raises no event, so a test calls RaiseReportUpdated
 * itself.
 */
#include "testing/platform/FakeBattery.h"

#include <utility>

namespace Platform::Power {

FakeBattery::FakeBattery(BatteryReport report) : report_(std::move(report)) {}

BatteryReport FakeBattery::GetReport()
{
    std::lock_guard lock(mutex_);
    return report_;
}

void FakeBattery::SetReport(BatteryReport report)
{
    std::lock_guard lock(mutex_);
    report_ = std::move(report);
}

void FakeBattery::RaiseReportUpdated()
{
    // No lock is held here, so a handler may call GetReport.
    reportUpdated_.Invoke();
}

} // namespace Platform::Power
