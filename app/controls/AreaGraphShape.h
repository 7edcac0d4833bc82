#pragma once

#include "app/controls/AreaGraphFigure.h"
#include "app/controls/Color.h"

namespace Zandrell::Controls {

// One filled path of the area graph: its figure, the fill and the (invisible) outline. The fill
// rule is even-odd, the default of the path geometry this mirrors.
struct AreaGraphShape {
    AreaGraphFigure Figure;
    Color Fill;
    double FillOpacity = 1.0;
    Color Stroke = Color::Transparent();
    double StrokeThickness = 0.0;
};

} // namespace Zandrell::Controls
