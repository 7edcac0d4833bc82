#include "shared/models/BG_BatterySettings.h"

#include "platform/foundation/Object.h"
#include "shared/ApplicationSettingsHelper.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using Platform::Object;
using Shared::ApplicationSettingsHelper;
using Shared::Models::BG_BatterySettings;
using Shared::Models::LiveTileConfig;

namespace {

// Every property of the snapshot, so one comparison checks them all.
struct Loaded {
    bool full, low, grtPer, lessPer, grtDisRate, remDis, remChar;
    int grtPercent, lessPercent, grtDisRateValue, remDisValue, remCharValue;
    bool badge;
    LiveTileConfig style;
    bool operator==(const Loaded&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Loaded& l)
{
    return out << "switches " << l.full << l.low << l.grtPer << l.lessPer << l.grtDisRate << l.remDis << l.remChar
               << " thresholds " << l.grtPercent << "/" << l.lessPercent << "/" << l.grtDisRateValue << "/"
               << l.remDisValue << "/" << l.remCharValue << " badge " << l.badge << " style "
               << static_cast<int>(l.style);
}

Loaded Snapshot(const BG_BatterySettings& s)
{
    return {s.IsBattFullyChargeSet,  s.IsBattLowSet,        s.IsBattGrtPerSet,
            s.IsBattLessPerSet,      s.IsBattGrtDisRateSet, s.IsBattRemDischarTimeSet,
            s.IsBattRemCharTimeSet,  s.BattGrtPercent,      s.BattLessPercent,
            s.BattGrtDisRate,        s.BattRemDischarTime,  s.BattRemCharTime,
            s.IsBadgeNotificationOn, s.LiveTilesConfig};
}

// The initial values: what is left wherever loading stopped.
constexpr Loaded Initial{true, false, false, false, false, false, false,
                         98,   21,    40,    30,    15,    true,  LiveTileConfig::basic};
// Nothing stored at all.
constexpr Loaded Fresh{true, true, false, false, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::basic};

using Stored = std::vector<std::pair<const char*, Object>>;

// Every switch on and every threshold away from its default.
Stored AllOn()
{
    return {{"IsBattFullNotifOn", true},           {"IsBattLowNotifOn", true},        {"IsBattGrtPerNotifOn", true},
            {"IsBattLessPerNotifOn", true},        {"IsBattGrtDisRateNotifOn", true}, {"IsBattRemDisTimeNotifOn", true},
            {"IsBattRemCharTimeSetNotifOn", true}, {"BattGrtPercentValue", 90},       {"BattLessPercentValue", 15},
            {"BattGrtDisRateValue", 55},           {"BattRemDisTimeValue", 45},       {"BattRemCharTimeValue", 25},
            {"IsBadgeNotificationOn", false},      {"CurrentLiveTile", "smily"}};
}

Stored With(Stored stored, const char* key, Object value)
{
    for (auto& [name, stored_value] : stored) {
        if (std::string(name) == key) {
            stored_value = std::move(value);
            return stored;
        }
    }
    stored.emplace_back(key, std::move(value));
    return stored;
}

constexpr Loaded AllOnLoaded{true, true, true, true, true, true,  true,
                             90,   15,   55,   45,   25,   false, LiveTileConfig::smily};

struct Case {
    const char* name;
    Stored stored;
    Loaded expected;
};

class BG_BatterySettingsTest : public ::testing::Test {
protected:
    TestSupport::TempHome home_;
};

TEST_F(BG_BatterySettingsTest, LoadsEachKeyOrStopsAtTheFirstOfAnotherKind)
{
    const Case cases[] = {
        {"nothing stored", {}, Fresh},
        {"every key stored", AllOn(), AllOnLoaded},
        {"threshold of a switch that is off stays initial",
         {{"IsBattGrtPerNotifOn", false}, {"BattGrtPercentValue", 90}},
         Fresh},
        {"thresholds of switches that are off, all of them",
         {{"BattGrtPercentValue", 1},
          {"BattLessPercentValue", 2},
          {"BattGrtDisRateValue", 3},
          {"BattRemDisTimeValue", 4},
          {"BattRemCharTimeValue", 5}},
         Fresh},
        {"switch on, threshold absent",
         {{"IsBattLessPerNotifOn", true}},
         {true, true, false, true, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::basic}},
        {"low-battery and full-charge switched off",
         {{"IsBattFullNotifOn", false}, {"IsBattLowNotifOn", false}},
         {false, false, false, false, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::basic}},
        {"integer for the first switch stops the load there",
         With(AllOn(), "IsBattFullNotifOn", std::int32_t{1}),
         {true, false, false, false, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::smily}},
        {"text for a later switch keeps the earlier ones",
         With(AllOn(), "IsBattGrtDisRateNotifOn", "True"),
         {true, true, true, true, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::smily}},
        {"double for a threshold stops the load at it",
         With(AllOn(), "BattLessPercentValue", 15.0),
         {true, true, true, true, true, true, true, 90, 21, 40, 30, 15, true, LiveTileConfig::smily}},
        {"64-bit integer is no 32-bit threshold",
         With(AllOn(), "BattRemCharTimeValue", std::int64_t{25}),
         {true, true, true, true, true, true, true, 90, 15, 55, 45, 15, true, LiveTileConfig::smily}},
        {"wrong kind for a threshold whose switch is off is never read",
         With(With(AllOn(), "IsBattGrtPerNotifOn", false), "BattGrtPercentValue", "90"),
         {true, true, false, true, true, true, true, 98, 15, 55, 45, 25, false, LiveTileConfig::smily}},
        {"integer for the badge switch",
         With(AllOn(), "IsBadgeNotificationOn", std::int32_t{0}),
         {true, true, true, true, true, true, true, 90, 15, 55, 45, 25, true, LiveTileConfig::smily}},
        {"integer for the tile style stops the load before anything", With(AllOn(), "CurrentLiveTile", std::int32_t{3}),
         Initial},
        {"style written with a capital letter", {{"CurrentLiveTile", "SmilyWithColor"}}, Fresh},
        {"style basicWithColor",
         {{"CurrentLiveTile", "basicWithColor"}},
         {true, true, false, false, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::basicWithColor}},
        {"style smilyWithColor",
         {{"CurrentLiveTile", "smilyWithColor"}},
         {true, true, false, false, false, false, false, 98, 21, 40, 30, 15, true, LiveTileConfig::smilyWithColor}},
        {"unknown style text", {{"CurrentLiveTile", "fancy"}}, Fresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempHome caseHome;
        for (const auto& [key, value] : c.stored) {
            ApplicationSettingsHelper::SaveSettingsValue(key, value);
        }
        EXPECT_EQ(Snapshot(BG_BatterySettings()), c.expected);
    }
}

TEST_F(BG_BatterySettingsTest, UnopenableStoreLeavesTheInitialValues)
{
    // A folder where the file should be cannot be opened; a damaged file would be set aside.
    std::filesystem::create_directories(home_.Path() / "Settings" / "local.sqlite");
    EXPECT_EQ(Snapshot(BG_BatterySettings()), Initial);
}

} // namespace
