#include "shared/models/BatteryReportItem.h"

#include "platform/foundation/DebugLog.h"
#include "shared/helpers/Rounding.h"

#include <cstdlib>
#include <limits>

namespace Shared::Models {

namespace {
// INT32_MIN has no positive counterpart; a rate that large is no real reading, so cap it.
std::int32_t Magnitude(std::int32_t value)
{
    return value == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                             : std::abs(value);
}
} // namespace

BatteryReportItem::BatteryReportItem(const Platform::Power::BatteryReport& batteryReport)
{
    Initialize(batteryReport);
}

void BatteryReportItem::Initialize(const Platform::Power::BatteryReport& batteryReport)
{
    status_ = batteryReport.Status();
    designCapacity_ = fullChargeCapacity_ = remainingCapacity_ = chargeRate_ = 0;
    batteryPercent_ = 0;
    try {
        designCapacity_ = batteryReport.DesignCapacityInMilliwattHours().value_or(0);
        fullChargeCapacity_ = batteryReport.FullChargeCapacityInMilliwattHours().value_or(0);
        remainingCapacity_ = batteryReport.RemainingCapacityInMilliwattHours().value_or(0);
        chargeRate_ = batteryReport.ChargeRateInMilliwatts().value_or(0);
        // From the values as read, before the magnitudes are taken.
        batteryPercent_ = GetBatteryPercentage();
    } catch (...) {
        Platform::DebugLog::Swallowed("power");
        // An unusable report is a reading of zeros with the status it gave.
        designCapacity_ = fullChargeCapacity_ = remainingCapacity_ = chargeRate_ = 0;
        batteryPercent_ = 0;
    }
    designCapacity_ = Magnitude(designCapacity_);
    fullChargeCapacity_ = Magnitude(fullChargeCapacity_);
    remainingCapacity_ = Magnitude(remainingCapacity_);
    chargeRate_ = Magnitude(chargeRate_);
}

double BatteryReportItem::GetBatteryPercentage() const
{
    if (fullChargeCapacity_ == 0) {
        return 0;
    }
    const double percentage = static_cast<double>(remainingCapacity_) / static_cast<double>(fullChargeCapacity_) * 100;
    return Helpers::Rounding::Round(percentage, 2);
}

} // namespace Shared::Models
