#pragma once

#include "platform/power/BatteryStatus.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace Platform::Power {

// Raised by the measurements of a report that could not be read from the device.
class BatteryReportUnavailable : public std::runtime_error {
public:
    BatteryReportUnavailable() : std::runtime_error("the battery report cannot be read") {}
};

// One aggregate battery report: a status and four measurements, each of which the device may
// not offer. The charge rate is negative while discharging.
class BatteryReport {
public:
    struct Measurements {
        std::optional<std::int32_t> DesignCapacityInMilliwattHours;
        std::optional<std::int32_t> FullChargeCapacityInMilliwattHours;
        std::optional<std::int32_t> RemainingCapacityInMilliwattHours;
        std::optional<std::int32_t> ChargeRateInMilliwatts;
        bool operator==(const Measurements&) const = default;
    };

    BatteryReport() = default; // NotPresent, no measurements
    BatteryReport(BatteryStatus status, Measurements measurements) : status_(status), measurements_(measurements) {}

    // A report whose status is known but whose measurements throw when read.
    static BatteryReport Unreadable(BatteryStatus status)
    {
        BatteryReport report(status, {});
        report.readable_ = false;
        return report;
    }

    BatteryStatus Status() const { return status_; }
    // Throw BatteryReportUnavailable on an unreadable report.
    std::optional<std::int32_t> DesignCapacityInMilliwattHours() const
    {
        return Checked().DesignCapacityInMilliwattHours;
    }
    std::optional<std::int32_t> FullChargeCapacityInMilliwattHours() const
    {
        return Checked().FullChargeCapacityInMilliwattHours;
    }
    std::optional<std::int32_t> RemainingCapacityInMilliwattHours() const
    {
        return Checked().RemainingCapacityInMilliwattHours;
    }
    std::optional<std::int32_t> ChargeRateInMilliwatts() const { return Checked().ChargeRateInMilliwatts; }
    bool IsReadable() const { return readable_; }

private:
    const Measurements& Checked() const
    {
        if (!readable_) {
            throw BatteryReportUnavailable();
        }
        return measurements_;
    }

    BatteryStatus status_ = BatteryStatus::NotPresent;
    Measurements measurements_;
    bool readable_ = true;
};

} // namespace Platform::Power
