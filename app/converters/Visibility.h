#pragma once

#include <cstdint>

namespace Zandrell::Converters {

// Whether a view element is shown. Boxed as its 32-bit value, which QML reads as a plain number
// (visible: converted === 0).
enum class Visibility : std::int32_t { Visible = 0, Collapsed = 1 };

} // namespace Zandrell::Converters
