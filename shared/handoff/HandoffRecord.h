#pragma once

#include "platform/foundation/DateTime.h"

#include <cstdint>
#include <string>

namespace Shared::Handoff {

// One sample read back from the hand-off file, field for field as a stored sample holds it.
struct HandoffRecord {
    Platform::DateTime DateTimeStamp;
    std::int32_t Date = 0;
    std::int32_t Time = 0;
    std::int32_t TimeRangeGroup = 0;
    double Percentage = 0;
    std::string BatteryStatus;
    std::int32_t DesignCapacityInMilliwattHours = 0;
    std::int32_t FullChargeCapacityInMilliwattHours = 0;
    std::int32_t RemainingCapacityInMilliwattHours = 0;
    std::int32_t ChargeRateInMilliwatts = 0;

    bool operator==(const HandoffRecord&) const = default;
};

} // namespace Shared::Handoff
