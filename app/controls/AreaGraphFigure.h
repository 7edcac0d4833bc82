#pragma once

#include "app/controls/Point.h"

#include <vector>

namespace Zandrell::Controls {

// An open figure of straight segments: from StartPoint through each of Lines in turn. Filling
// closes it back to StartPoint.
struct AreaGraphFigure {
    Point StartPoint;
    std::vector<Point> Lines;

    bool operator==(const AreaGraphFigure&) const = default;
};

} // namespace Zandrell::Controls
