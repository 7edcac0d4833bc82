#pragma once

#include <optional>
#include <string>

namespace Zandrell::ViewModels {

// The colour levels the pages show, named by their application resources ("BrushBatteryLevel1"
// for a full or healthy battery to "BrushBatteryLevel4" for an almost empty or worn one). The
// Qt-free view models hold a brush as its resource key; the markup maps the key to its colour.
class BatteryLevelBrush {
public:
    BatteryLevelBrush() = delete;

    // Below 10, 40, 70 percent: levels 4, 3, 2; else 1.
    static std::string ForCharge(double percent);
    // Below 30, 70, 100 percent: levels 4, 3, 2; exactly 100: level 1. Nothing above 100 (a
    // full-charge capacity above the design capacity) or for no number: no band applies.
    static std::optional<std::string> ForHealth(double health);
};

} // namespace Zandrell::ViewModels
