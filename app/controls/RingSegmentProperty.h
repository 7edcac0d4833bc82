#pragma once

#include <string_view>

namespace Zandrell::Controls {

// The identifier of one of the ring segment's properties: one per process, told apart by address.
struct RingSegmentProperty {
    std::string_view Name;
};

} // namespace Zandrell::Controls
