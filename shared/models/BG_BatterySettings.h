#pragma once

#include "shared/models/LiveTileConfig.h"

#include <cstdint>

namespace Shared::Models {

// The alert switches and thresholds, the badge switch and the tile style as one background
// run sees them in the raw settings. Loading stops at the first value of an unexpected kind;
// what comes after it keeps the values below.
class BG_BatterySettings {
public:
    BG_BatterySettings();

    bool IsBattFullyChargeSet = true;
    bool IsBattLowSet = false;
    bool IsBattGrtPerSet = false;
    bool IsBattLessPerSet = false;
    bool IsBattGrtDisRateSet = false;
    bool IsBattDisTimeSet = false;
    bool IsBattCharTimeSet = false;
    bool IsBattRemDischarTimeSet = false;
    bool IsBattRemCharTimeSet = false;
    std::int32_t BattGrtDisRate = 40;
    std::int32_t BattDisTime = 0;
    std::int32_t BattLessPercent = 21;
    std::int32_t BattGrtPercent = 98;
    std::int32_t BattCharTime = 0;
    std::int32_t BattRemDischarTime = 30;
    std::int32_t BattRemCharTime = 15;
    bool IsBadgeNotificationOn = true;
    LiveTileConfig LiveTilesConfig = LiveTileConfig::basic;

private:
    // Every property at its initial value, nothing loaded.
    struct Uninitialized {};
    explicit BG_BatterySettings(Uninitialized) {}

    void GetAndSetAllBatteryNotificationSettings();
};

} // namespace Shared::Models
