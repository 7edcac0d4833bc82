#pragma once

#include "app/controls/Point.h"

namespace Zandrell::Controls {

// A straight segment from the figure's current point to Point.
struct LineSegment {
    Controls::Point Point;

    bool operator==(const LineSegment&) const = default;
};

} // namespace Zandrell::Controls
