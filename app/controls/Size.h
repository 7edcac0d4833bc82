#pragma once

namespace Zandrell::Controls {

// A width and a height in a control's own layout units.
struct Size {
    double Width = 0.0;
    double Height = 0.0;

    bool operator==(const Size&) const = default;
};

} // namespace Zandrell::Controls
