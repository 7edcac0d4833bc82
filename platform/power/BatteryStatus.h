#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Power {

enum class BatteryStatus { NotPresent = 0, Discharging = 1, Idle = 2, Charging = 3 };

// "NotPresent", "Discharging", "Idle", "Charging": the names samples store.
std::string BatteryStatusName(BatteryStatus status);
// The member with exactly that name, or nothing.
std::optional<BatteryStatus> BatteryStatusFromName(std::string_view name);

} // namespace Platform::Power
