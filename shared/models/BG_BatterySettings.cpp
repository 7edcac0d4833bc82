#include "shared/models/BG_BatterySettings.h"

#include "platform/foundation/DebugLog.h"
#include "platform/foundation/Object.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"

#include <string>
#include <string_view>

namespace Shared::Models {

namespace {

// The stored value when it has the expected kind, the given value when the key is absent;
// any other kind throws, which stops the load at this key.
template <class T>
T ReadOr(std::string_view key, T whenAbsent)
{
    const Platform::Object value = ApplicationSettingsHelper::ReadSettingsValue(key);
    return value.IsEmpty() ? whenAbsent : value.As<T>();
}

} // namespace

BG_BatterySettings::BG_BatterySettings()
{
    GetAndSetAllBatteryNotificationSettings();
}

void BG_BatterySettings::GetAndSetAllBatteryNotificationSettings()
{
    *this = BG_BatterySettings(Uninitialized{});
    try {
        const std::string style = ReadOr<std::string>(StringsConstant::CurrentLiveTile, "basic");
        LiveTilesConfig = Helpers::EnumFromName<LiveTileConfig>(style).value_or(LiveTileConfig::basic);

        IsBattFullyChargeSet = ReadOr(StringsConstant::IsBattFullNotifOn, true);
        IsBattLowSet = ReadOr(StringsConstant::IsBattLowNotifOn, true);
        IsBattGrtPerSet = ReadOr(StringsConstant::IsBattGrtPerNotifOn, false);
        IsBattLessPerSet = ReadOr(StringsConstant::IsBattLessPerNotifOn, false);
        IsBattGrtDisRateSet = ReadOr(StringsConstant::IsBattGrtDisRateNotifOn, false);
        IsBattRemDischarTimeSet = ReadOr(StringsConstant::IsBattRemDisTimeNotifOn, false);
        IsBattRemCharTimeSet = ReadOr(StringsConstant::IsBattRemCharTimeSetNotifOn, false);

        // A threshold whose alert is off keeps its initial value, whatever is stored.
        if (IsBattGrtPerSet) {
            BattGrtPercent = ReadOr<std::int32_t>(StringsConstant::BattGrtPercentValue, 98);
        }
        if (IsBattLessPerSet) {
            BattLessPercent = ReadOr<std::int32_t>(StringsConstant::BattLessPercentValue, 21);
        }
        if (IsBattGrtDisRateSet) {
            BattGrtDisRate = ReadOr<std::int32_t>(StringsConstant::BattGrtDisRateValue, 40);
        }
        if (IsBattRemDischarTimeSet) {
            BattRemDischarTime = ReadOr<std::int32_t>(StringsConstant::BattRemDisTimeValue, 30);
        }
        if (IsBattRemCharTimeSet) {
            BattRemCharTime = ReadOr<std::int32_t>(StringsConstant::BattRemCharTimeValue, 15);
        }

        IsBadgeNotificationOn = ReadOr(StringsConstant::IsBadgeNotificationOn, true);
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        // Loaded values stay; this key and every later one keep their initial values.
    }
}

} // namespace Shared::Models
