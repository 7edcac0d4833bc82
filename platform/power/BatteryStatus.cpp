/*
 * Converts battery statuses to their names and back; the reverse lookup compares against the
 * forward one, so each spelling is written once.
 */
#include "platform/power/BatteryStatus.h"

namespace Platform::Power {

std::string BatteryStatusName(BatteryStatus status)
{
    switch (status) {
    case BatteryStatus::NotPresent:
        return "NotPresent";
    case BatteryStatus::Discharging:
        return "Discharging";
    case BatteryStatus::Idle:
        return "Idle";
    case BatteryStatus::Charging:
        return "Charging";
    }
    // An out-of-range value is printed as its number, as the runtime does for enumerations.
    return std::to_string(static_cast<int>(status));
}

std::optional<BatteryStatus> BatteryStatusFromName(std::string_view name)
{
    // A new status must be added to this list as well as to the switch, or its name is not
    // recognised. Case matters: "idle" matches nothing.
    for (BatteryStatus status :
         {BatteryStatus::NotPresent, BatteryStatus::Discharging, BatteryStatus::Idle, BatteryStatus::Charging}) {
        if (name == BatteryStatusName(status)) {
            return status;
        }
    }
    return std::nullopt;
}

} // namespace Platform::Power
