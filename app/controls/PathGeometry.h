/*
 * Gathers figures into one geometry, equal to another when all figures match in order.
 */
#pragma once

#include "app/controls/PathFigure.h"

#include <vector>

namespace Zandrell::Controls {

struct PathGeometry {
    std::vector<PathFigure> Figures;

    bool operator==(const PathGeometry&) const = default;
};

} // namespace Zandrell::Controls
