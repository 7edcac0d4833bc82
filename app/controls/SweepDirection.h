#pragma once

namespace Zandrell::Controls {

// The turning sense of an arc on the screen, whose y axis points down.
enum class SweepDirection {
    Counterclockwise,
    Clockwise,
};

} // namespace Zandrell::Controls
