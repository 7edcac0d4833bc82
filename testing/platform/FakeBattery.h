#pragma once

#include "platform/power/Battery.h"

#include <mutex>

namespace Platform::Power {

// A battery that reports what a test sets, for tests of the layers above. Thread-safe.
class FakeBattery final : public Battery {
public:
    explicit FakeBattery(BatteryReport report = {});

    BatteryReport GetReport() override;
    // The report of every later GetReport().
    void SetReport(BatteryReport report);
    // Raises ReportUpdated on the calling thread.
    void RaiseReportUpdated();

private:
    std::mutex mutex_;
    BatteryReport report_;
};

} // namespace Platform::Power
