#pragma once

#include <cstdint>

namespace Zandrell::ViewModels {

// The categories of the settings page, numbered from 0. A value outside 0..3 is no category.
enum class SettingsName : std::int32_t { LookAndFeel = 0, Notification = 1, LiveTiles = 2, LockScreen = 3 };

} // namespace Zandrell::ViewModels
