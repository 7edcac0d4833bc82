#pragma once

#include "platform/foundation/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Shared {

// The names the application and the background tasks share: raw settings keys (each key's
// text is its constant's name), files, task names and entry points, tile images, the feedback
// address; and a few date, time and duration helpers.
class StringsConstant {
public:
    // Paths under the package's local folder. Resolved on each call, so the package root can
    // move between tests; within one run of the system they never change.
    static std::string BattryDatabase();
    static std::string SettingsDatabase();
    static std::string BGFileLocation();
    static constexpr std::string_view BGFileName = "bgbatteryfile.txt";

    static constexpr std::string_view BGTimerTask_In15_Name = "GetBatteryInfo_In15_Task";
    static constexpr std::string_view BGTimerTask_In15_EntryPoint = "BackgroundTask.GetBatteryInfo_In15_Task";
    static constexpr std::string_view BGTimerTask_In20_Name = "GetBatteryInfo_In20_Task";
    static constexpr std::string_view BGTimerTask_In20_EntryPoint = "BackgroundTask.GetBatteryInfo_In20_Task";
    static constexpr std::string_view BGTimerTask_In25_Name = "GetBatteryInfo_In25_Task";
    static constexpr std::string_view BGTimerTask_In25_EntryPoint = "BackgroundTask.GetBatteryInfo_In25_Task";

    static constexpr std::string_view AppMediumImageSource = "ms-appx:///Assets/Square150x150Logo.png";
    static constexpr std::string_view AppWideImageSource = "ms-appx:///Assets/Wide310x150Logo.png";
    static constexpr std::string_view B_l1_ImgSource = "ms-appx:///Assets/LiveTileIcons/basic/bl1.png";
    static constexpr std::string_view B_l2_ImgSource = "ms-appx:///Assets/LiveTileIcons/basic/bl2.png";
    static constexpr std::string_view B_l3_ImgSource = "ms-appx:///Assets/LiveTileIcons/basic/bl3.png";
    static constexpr std::string_view B_l4_ImgSource = "ms-appx:///Assets/LiveTileIcons/basic/bl4.png";
    static constexpr std::string_view BC_l1_ImgSource = "ms-appx:///Assets/LiveTileIcons/basicColor/bcl1.png";
    static constexpr std::string_view BC_l2_ImgSource = "ms-appx:///Assets/LiveTileIcons/basicColor/bcl2.png";
    static constexpr std::string_view BC_l3_ImgSource = "ms-appx:///Assets/LiveTileIcons/basicColor/bcl3.png";
    static constexpr std::string_view BC_l4_ImgSource = "ms-appx:///Assets/LiveTileIcons/basicColor/bcl4.png";
    static constexpr std::string_view S_l1_ImgSource = "ms-appx:///Assets/LiveTileIcons/smily/sl1.png";
    static constexpr std::string_view S_l2_ImgSource = "ms-appx:///Assets/LiveTileIcons/smily/sl2.png";
    static constexpr std::string_view S_l3_ImgSource = "ms-appx:///Assets/LiveTileIcons/smily/sl3.png";
    static constexpr std::string_view S_l4_ImgSource = "ms-appx:///Assets/LiveTileIcons/smily/sl4.png";
    static constexpr std::string_view SC_l1_ImgSource = "ms-appx:///Assets/LiveTileIcons/smilyColor/scl1.png";
    static constexpr std::string_view SC_l2_ImgSource = "ms-appx:///Assets/LiveTileIcons/smilyColor/scl2.png";
    static constexpr std::string_view SC_l3_ImgSource = "ms-appx:///Assets/LiveTileIcons/smilyColor/scl3.png";
    static constexpr std::string_view SC_l4_ImgSource = "ms-appx:///Assets/LiveTileIcons/smilyColor/scl4.png";

    // The address of the feedback message: a setting of the build.
    static std::string FeedbackEmailID();

    static constexpr std::string_view DatabaseVersion = "DatabaseVersion";
    static constexpr std::string_view PreviousVersion = "PreviousVersion";
    static constexpr std::string_view BatteryCurrentPercentage = "BatteryCurrentPercentage";
    static constexpr std::string_view IsBattFullNotifOn = "IsBattFullNotifOn";
    static constexpr std::string_view IsBattLowNotifOn = "IsBattLowNotifOn";
    static constexpr std::string_view IsBattGrtPerNotifOn = "IsBattGrtPerNotifOn";
    static constexpr std::string_view IsBattLessPerNotifOn = "IsBattLessPerNotifOn";
    static constexpr std::string_view IsBattGrtDisRateNotifOn = "IsBattGrtDisRateNotifOn";
    static constexpr std::string_view IsBattRemDisTimeNotifOn = "IsBattRemDisTimeNotifOn";
    static constexpr std::string_view IsBattRemCharTimeSetNotifOn = "IsBattRemCharTimeSetNotifOn";
    static constexpr std::string_view BattGrtPercentValue = "BattGrtPercentValue";
    static constexpr std::string_view BattLessPercentValue = "BattLessPercentValue";
    static constexpr std::string_view BattGrtDisRateValue = "BattGrtDisRateValue";
    static constexpr std::string_view BattRemDisTimeValue = "BattRemDisTimeValue";
    static constexpr std::string_view BattRemCharTimeValue = "BattRemCharTimeValue";
    static constexpr std::string_view IsBadgeNotificationOn = "IsBadgeNotificationOn";
    static constexpr std::string_view CurrentLiveTile = "CurrentLiveTile";
    static constexpr std::string_view TimeSinceLastChargeInMinutes = "TimeSinceLastChargeInMinutes";
    static constexpr std::string_view TimeSinceLastChargeDateTimeStamp = "TimeSinceLastChargeDateTimeStamp";
    static constexpr std::string_view BGTask_PrevTaskRunTimeStamp = "BGTask_PrevTaskRunTimeStamp";
    static constexpr std::string_view BGTask_PrevTaskRunBatPercent = "BGTask_PrevTaskRunBatPercent";

    static constexpr std::string_view BatterySettingsDatabaseVersion = "BatterySettingsDatabaseVersion";
    static constexpr std::string_view AlreadySetVersion = "AlreadySetVersion";
    static constexpr std::string_view BGTimerTaskLastTime = "BGTimerTaskLastTime";
    static constexpr std::string_view AvgDischargeRate = "AvgDischargeRate";
    static constexpr std::string_view AvgChargeRate = "AvgChargeRate";

    // yyyyMMdd as a number.
    static std::int32_t GetDateInInt(const Platform::DateTime& datetime);
    // Minute of the day, 0 to 1439; seconds dropped.
    static std::int32_t GetTimeInInt(const Platform::DateTime& datetime);
    // Major.Minor.Build.Revision of the running package.
    static std::string GetAppVersion();
    // "1d 1h 0m", "2h 5m", "45m"; "..." for less than a minute or no finite value.
    static std::string MinutesToTimeConvertor(double value);
};

} // namespace Shared
