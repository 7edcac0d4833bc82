/*
 * Carries one sample's values, with the setters other than SetId handing field, new value and
 * property name to BindableBase. The key is kept apart in an atomic because it can arrive while
 * other threads already hold the sample. The remaining fields have no lock, so a sample must be
 * filled in before it is shared, or later writes kept from overlapping with reads.
 */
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
    std::int32_t Id() const { return id_.load(std::memory_order_acquire); }
    // The release store pairs with the acquire load in Id: a thread that reads the new key also
    // sees what the storing thread wrote before it.
    void SetId(std::int32_t value) { id_.store(value, std::memory_order_release); }

    const Platform::DateTime& DateTimeStamp() const { return dateTimeStamp_; }
    // Changes the stamp alone: Date, Time and TimeRangeGroup are not derived from it, so whoever
    // fills in a sample sets each of them too.
    void SetDateTimeStamp(const Platform::DateTime& value) { Set(dateTimeStamp_, value, "DateTimeStamp"); }

    std::int32_t Date() const { return date_; }
    void SetDate(std::int32_t value) { Set(date_, value, "Date"); }

    std::int32_t Time() const { return time_; }
    void SetTime(std::int32_t value) { Set(time_, value, "Time"); }

    std::int32_t TimeRangeGroup() const { return timeRangeGroup_; }
    void SetTimeRangeGroup(std::int32_t value) { Set(timeRangeGroup_, value, "TimeRangeGroup"); }

    // The reference points into the item: it shows later changes and must not outlive the sample.
    const std::string& BatteryStatus() const { return batteryStatus_; }
    void SetBatteryStatus(const std::string& value) { Set(batteryStatus_, value, "BatteryStatus"); }

    std::int32_t DesignCapacityInMilliwattHours() const { return designCapacityInMilliwattHours_; }
    void SetDesignCapacityInMilliwattHours(std::int32_t value)
    {
        Set(designCapacityInMilliwattHours_, value, "DesignCapacityInMilliwattHours");
    }

    std::int32_t FullChargeCapacityInMilliwattHours() const { return fullChargeCapacityInMilliwattHours_; }
    void SetFullChargeCapacityInMilliwattHours(std::int32_t value)
    {
        Set(fullChargeCapacityInMilliwattHours_, value, "FullChargeCapacityInMilliwattHours");
    }

    std::int32_t RemainingCapacityInMilliwattHours() const { return remainingCapacityInMilliwattHours_; }
    void SetRemainingCapacityInMilliwattHours(std::int32_t value)
    {
        Set(remainingCapacityInMilliwattHours_, value, "RemainingCapacityInMilliwattHours");
    }

    std::int32_t ChargeRateInMilliwatts() const { return chargeRateInMilliwatts_; }
    void SetChargeRateInMilliwatts(std::int32_t value)
    {
        Set(chargeRateInMilliwatts_, value, "ChargeRateInMilliwatts");
    }

    double Percentage() const { return percentage_; }
    void SetPercentage(double value) { Set(percentage_, value, "Percentage"); }

private:
    // Stays 0 until SetId is called. An atomic cannot be copied, which makes the whole item
    // non-copyable, so it is passed on by pointer or reference.
    std::atomic<std::int32_t> id_{0};
    Platform::DateTime dateTimeStamp_;
    std::int32_t date_ = 0;
    std::int32_t time_ = 0;
    std::int32_t timeRangeGroup_ = 0;
    std::string batteryStatus_;
    std::int32_t designCapacityInMilliwattHours_ = 0;
    std::int32_t fullChargeCapacityInMilliwattHours_ = 0;
    std::int32_t remainingCapacityInMilliwattHours_ = 0;
    std::int32_t chargeRateInMilliwatts_ = 0;
    double percentage_ = 0;
};

} // namespace Zandrell::Models::Battery
