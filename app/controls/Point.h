#pragma once

namespace Zandrell::Controls {

// A position in a control's own layout units: x grows to the right, y downwards.
struct Point {
    double X = 0.0;
    double Y = 0.0;

    bool operator==(const Point&) const = default;
};

} // namespace Zandrell::Controls
