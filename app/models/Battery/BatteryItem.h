#pragma once

#include "framework/mvvm/BindableBase.h"
#include "platform/foundation/DateTime.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Zandrell::Models::Battery {

// One stored battery sample: one row of the samples table, columns in declaration order.
// Every property but Id raises a change notification with its own name, only on a change.
class BatteryItem : public Framework::Mvvm::BindableBase {
public:
    BatteryItem() = default;

    // Set by the database insert, possibly on another thread than the readers of the sample.
    std::int32_t Id() const { return _Id.load(std::memory_order_acquire); }
    void SetId(std::int32_t value) { _Id.store(value, std::memory_order_release); }

    const Platform::DateTime& DateTimeStamp() const { return _DateTimeStamp; }
    void SetDateTimeStamp(const Platform::DateTime& value) { Set(_DateTimeStamp, value, "DateTimeStamp"); }

    std::int32_t Date() const { return _Date; }
    void SetDate(std::int32_t value) { Set(_Date, value, "Date"); }

    std::int32_t Time() const { return _Time; }
    void SetTime(std::int32_t value) { Set(_Time, value, "Time"); }

    std::int32_t TimeRangeGroup() const { return _TimeRangeGroup; }
    void SetTimeRangeGroup(std::int32_t value) { Set(_TimeRangeGroup, value, "TimeRangeGroup"); }

    const std::string& BatteryStatus() const { return _BatteryStatus; }
    void SetBatteryStatus(const std::string& value) { Set(_BatteryStatus, value, "BatteryStatus"); }

    std::int32_t DesignCapacityInMilliwattHours() const { return _DesignCapacityInMilliwattHours; }
    void SetDesignCapacityInMilliwattHours(std::int32_t value)
    {
        Set(_DesignCapacityInMilliwattHours, value, "DesignCapacityInMilliwattHours");
    }

    std::int32_t FullChargeCapacityInMilliwattHours() const { return _FullChargeCapacityInMilliwattHours; }
    void SetFullChargeCapacityInMilliwattHours(std::int32_t value)
    {
        Set(_FullChargeCapacityInMilliwattHours, value, "FullChargeCapacityInMilliwattHours");
    }

    std::int32_t RemainingCapacityInMilliwattHours() const { return _RemainingCapacityInMilliwattHours; }
    void SetRemainingCapacityInMilliwattHours(std::int32_t value)
    {
        Set(_RemainingCapacityInMilliwattHours, value, "RemainingCapacityInMilliwattHours");
    }

    std::int32_t ChargeRateInMilliwatts() const { return _ChargeRateInMilliwatts; }
    void SetChargeRateInMilliwatts(std::int32_t value) { Set(_ChargeRateInMilliwatts, value, "ChargeRateInMilliwatts"); }

    double Percentage() const { return _Percentage; }
    void SetPercentage(double value) { Set(_Percentage, value, "Percentage"); }

private:
    std::atomic<std::int32_t> _Id{0};
    Platform::DateTime _DateTimeStamp;
    std::int32_t _Date = 0;
    std::int32_t _Time = 0;
    std::int32_t _TimeRangeGroup = 0;
    std::string _BatteryStatus;
    std::int32_t _DesignCapacityInMilliwattHours = 0;
    std::int32_t _FullChargeCapacityInMilliwattHours = 0;
    std::int32_t _RemainingCapacityInMilliwattHours = 0;
    std::int32_t _ChargeRateInMilliwatts = 0;
    double _Percentage = 0;
};

} // namespace Zandrell::Models::Battery
