#pragma once

#include "app/controls/Point.h"
#include "app/controls/Size.h"
#include "app/controls/SweepDirection.h"

namespace Zandrell::Controls {

// An elliptical arc from the figure's current point to Point. Of the two arcs of the given radii
// between those points, IsLargeArc picks the one spanning 180 degrees or more.
struct ArcSegment {
    Controls::Point Point;
    Controls::Size Size;
    bool IsLargeArc = false;
    Controls::SweepDirection SweepDirection = Controls::SweepDirection::Counterclockwise;

    bool operator==(const ArcSegment&) const = default;
};

} // namespace Zandrell::Controls
