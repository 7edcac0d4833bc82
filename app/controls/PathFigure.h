#pragma once

#include "app/controls/PathSegment.h"
#include "app/controls/Point.h"

#include <vector>

namespace Zandrell::Controls {

// A connected run of segments from StartPoint; a closed figure ends with a straight edge back to
// StartPoint.
struct PathFigure {
    Point StartPoint;
    std::vector<PathSegment> Segments;
    bool IsClosed = false;

    bool operator==(const PathFigure&) const = default;
};

} // namespace Zandrell::Controls
