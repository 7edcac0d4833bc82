#pragma once

namespace Shared::Services {

// The alert rule set of one background run: High and Medium check all seven rules, Low only
// the full-charge and low-battery rules.
enum class NotificationPriority { High = 0, Medium = 1, Low = 2 };

} // namespace Shared::Services
