#pragma once

#include "app/controls/ArcSegment.h"
#include "app/controls/LineSegment.h"

#include <variant>

namespace Zandrell::Controls {

using PathSegment = std::variant<ArcSegment, LineSegment>;

} // namespace Zandrell::Controls
