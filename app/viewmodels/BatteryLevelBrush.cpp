#include "app/viewmodels/BatteryLevelBrush.h"

namespace Zandrell::ViewModels {

namespace {

constexpr const char* Level1 = "BrushBatteryLevel1";
constexpr const char* Level2 = "BrushBatteryLevel2";
constexpr const char* Level3 = "BrushBatteryLevel3";
constexpr const char* Level4 = "BrushBatteryLevel4";

} // namespace

std::string BatteryLevelBrush::ForCharge(double percent)
{
    if (percent < 10) {
        return Level4;
    }
    if (percent < 40) {
        return Level3;
    }
    return percent < 70 ? Level2 : Level1;
}

std::optional<std::string> BatteryLevelBrush::ForHealth(double health)
{
    if (health < 30) {
        return Level4;
    }
    if (health < 70) {
        return Level3;
    }
    if (health < 100) {
        return Level2;
    }
    if (health == 100) {
        return Level1;
    }
    return std::nullopt;
}

} // namespace Zandrell::ViewModels
