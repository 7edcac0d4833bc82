#include "shared/StringsConstant.h"

#include "platform/appmodel/Package.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using Shared::StringsConstant;

namespace {

struct Constant {
    std::string_view name;
    std::string_view value;
};

#define NAMED(constant)                                                                                                \
    Constant                                                                                                           \
    {                                                                                                                  \
#constant, StringsConstant::constant                                                                           \
    }

// A raw key's text is its constant's name: the background side reads the keys by these texts.
TEST(StringsConstant, RawKeysAreTheirOwnNames)
{
    const Constant keys[] = {
        NAMED(DatabaseVersion),
        NAMED(PreviousVersion),
        NAMED(BatteryCurrentPercentage),
        NAMED(IsBattFullNotifOn),
        NAMED(IsBattLowNotifOn),
        NAMED(IsBattGrtPerNotifOn),
        NAMED(IsBattLessPerNotifOn),
        NAMED(IsBattGrtDisRateNotifOn),
        NAMED(IsBattRemDisTimeNotifOn),
        NAMED(IsBattRemCharTimeSetNotifOn),
        NAMED(BattGrtPercentValue),
        NAMED(BattLessPercentValue),
        NAMED(BattGrtDisRateValue),
        NAMED(BattRemDisTimeValue),
        NAMED(BattRemCharTimeValue),
        NAMED(IsBadgeNotificationOn),
        NAMED(CurrentLiveTile),
        NAMED(TimeSinceLastChargeInMinutes),
        NAMED(TimeSinceLastChargeDateTimeStamp),
        NAMED(BGTask_PrevTaskRunTimeStamp),
        NAMED(BGTask_PrevTaskRunBatPercent),
        NAMED(BatterySettingsDatabaseVersion),
        NAMED(AlreadySetVersion),
        NAMED(BGTimerTaskLastTime),
        NAMED(AvgDischargeRate),
        NAMED(AvgChargeRate),
    };
    std::set<std::string_view> distinct;
    for (const Constant& key : keys) {
        EXPECT_EQ(key.value, key.name);
        distinct.insert(key.value);
    }
    EXPECT_EQ(distinct.size(), std::size(keys));
}

TEST(StringsConstant, NamesOfFilesTasksAndImages)
{
    const Constant constants[] = {
        {"bgbatteryfile.txt", StringsConstant::BGFileName},
        {"GetBatteryInfo_In15_Task", StringsConstant::BGTimerTask_In15_Name},
        {"BackgroundTask.GetBatteryInfo_In15_Task", StringsConstant::BGTimerTask_In15_EntryPoint},
        {"GetBatteryInfo_In20_Task", StringsConstant::BGTimerTask_In20_Name},
        {"BackgroundTask.GetBatteryInfo_In20_Task", StringsConstant::BGTimerTask_In20_EntryPoint},
        {"GetBatteryInfo_In25_Task", StringsConstant::BGTimerTask_In25_Name},
        {"BackgroundTask.GetBatteryInfo_In25_Task", StringsConstant::BGTimerTask_In25_EntryPoint},
        {"ms-appx:///Assets/Square150x150Logo.png", StringsConstant::AppMediumImageSource},
        {"ms-appx:///Assets/Wide310x150Logo.png", StringsConstant::AppWideImageSource},
        {"ms-appx:///Assets/LiveTileIcons/basic/bl1.png", StringsConstant::B_l1_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basic/bl2.png", StringsConstant::B_l2_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basic/bl3.png", StringsConstant::B_l3_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basic/bl4.png", StringsConstant::B_l4_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basicColor/bcl1.png", StringsConstant::BC_l1_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basicColor/bcl2.png", StringsConstant::BC_l2_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basicColor/bcl3.png", StringsConstant::BC_l3_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/basicColor/bcl4.png", StringsConstant::BC_l4_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smily/sl1.png", StringsConstant::S_l1_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smily/sl2.png", StringsConstant::S_l2_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smily/sl3.png", StringsConstant::S_l3_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smily/sl4.png", StringsConstant::S_l4_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smilyColor/scl1.png", StringsConstant::SC_l1_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smilyColor/scl2.png", StringsConstant::SC_l2_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smilyColor/scl3.png", StringsConstant::SC_l3_ImgSource},
        {"ms-appx:///Assets/LiveTileIcons/smilyColor/scl4.png", StringsConstant::SC_l4_ImgSource},
    };
    for (const Constant& constant : constants) {
        EXPECT_EQ(constant.value, constant.name);
    }
}

TEST(StringsConstant, PathsAreInTheLocalFolder)
{
    TestSupport::TempHome home;
    const auto local = home.Path() / "LocalState";
    EXPECT_EQ(StringsConstant::BattryDatabase(), (local / "zandrell.sqlite").string());
    EXPECT_EQ(StringsConstant::SettingsDatabase(), (local / "settings.sqlite").string());
    EXPECT_EQ(StringsConstant::BGFileLocation(), (local / "bgbatteryfile.txt").string());
}

TEST(StringsConstant, FeedbackAddressComesFromThePackage)
{
    auto package = std::make_shared<Platform::ApplicationModel::Package>(
        Platform::ApplicationModel::Package::FromBuildConfiguration());
    package->FeedbackEmail = "someone@example.org";
    Platform::ApplicationModel::Package::Override(package);
    EXPECT_EQ(StringsConstant::FeedbackEmailID(), "someone@example.org");
    Platform::ApplicationModel::Package::Override(nullptr);
    EXPECT_EQ(StringsConstant::FeedbackEmailID(),
              Platform::ApplicationModel::Package::FromBuildConfiguration().FeedbackEmail);
}

TEST(StringsConstant, AppVersionJoinsTheFourParts)
{
    struct Case {
        Platform::ApplicationModel::PackageVersion version;
        const char* expected;
    };
    const Case cases[] = {
        {{1, 4, 12, 0}, "1.4.12.0"}, {{0, 0, 0, 0}, "0.0.0.0"}, {{65535, 10, 2, 65535}, "65535.10.2.65535"}};
    for (const Case& c : cases) {
        auto package = std::make_shared<Platform::ApplicationModel::Package>();
        package->Id.Version = c.version;
        Platform::ApplicationModel::Package::Override(package);
        EXPECT_EQ(StringsConstant::GetAppVersion(), c.expected);
    }
    Platform::ApplicationModel::Package::Override(nullptr);
}

TEST(StringsConstant, DateAndTimeAsIntegers)
{
    using Platform::DateTime;
    struct Case {
        DateTime at;
        std::int32_t date;
        std::int32_t time;
    };
    const Case cases[] = {
        {DateTime(2017, 3, 5, 0, 0, 59), 20170305, 0},        {DateTime(2017, 3, 5, 23, 59, 59, 999), 20170305, 1439},
        {DateTime(2016, 12, 31, 13, 7, 30), 20161231, 787},   {DateTime(1, 1, 1), 10101, 0},
        {DateTime(9999, 12, 31, 23, 59, 59), 99991231, 1439},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringsConstant::GetDateInInt(c.at), c.date);
        EXPECT_EQ(StringsConstant::GetTimeInInt(c.at), c.time);
    }
}

TEST(StringsConstant, MinutesToTimeConvertor)
{
    struct Case {
        double minutes;
        const char* expected;
    };
    const Case cases[] = {
        {0.99, "..."},
        {0, "..."},
        {-0.99, "..."},
        {45, "45m"},
        {59.99, "59m"},
        {60, "1h 0m"},
        {125.9, "2h 5m"},
        {1439, "23h 59m"},
        {1440, "1d 0h 0m"},
        {1500, "1d 1h 0m"},
        {-90, "-30m"},
        {-1500, "0m"}, // the minutes part alone, and it is zero
        {2147483647.5, "1491308d 2h 7m"},
        {std::numeric_limits<double>::infinity(), "..."},
        {-std::numeric_limits<double>::infinity(), "..."},
        {std::nan(""), "..."},
        {3000000000.0, "..."},
        {-3000000000.0, "..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringsConstant::MinutesToTimeConvertor(c.minutes), c.expected) << c.minutes;
    }
}

} // namespace
