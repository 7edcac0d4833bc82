#include "shared/ApplicationSettingsHelper.h"

#include "platform/storage/ApplicationData.h"
#include "shared/StringsConstant.h"
#include "support/Process.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>

using Platform::Object;
using Shared::ApplicationSettingsHelper;
using Shared::StringsConstant;

namespace {

class ApplicationSettingsHelperTest : public ::testing::Test {
protected:
    TestSupport::TempHome home_;
};

TEST_F(ApplicationSettingsHelperTest, KindsSurviveARestartOfTheProcess)
{
    struct Case {
        const char* key;
        const char* kind;
        const char* value;
        const char* readBack;
    };
    const Case cases[] = {
        {"BattGrtDisRateValue", "int32", "40", "Int32 40"},
        {"BatteryCurrentPercentage", "double", "7", "Double 7"},
        {"IsBattFullNotifOn", "bool", "false", "Boolean false"},
        {"CurrentLiveTile", "text", "smilyWithColor", "String smilyWithColor"},
    };
    const auto tool = TestSupport::ToolPath("raw_settings_tool");
    for (const Case& c : cases) {
        ASSERT_EQ(TestSupport::RunProcess(tool, {"save", c.key, c.kind, c.value}).exitCode, 0) << c.key;
    }
    for (const Case& c : cases) {
        const auto result = TestSupport::RunProcess(tool, {"read", c.key});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output, std::string(c.readBack) + "\n");
    }
    // And in this process, written by another one.
    const Object rate = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BattGrtDisRateValue);
    ASSERT_EQ(rate.GetKind(), Object::Kind::Int32);
    EXPECT_EQ(rate.As<std::int32_t>(), 40);
    const Object percent = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BatteryCurrentPercentage);
    ASSERT_EQ(percent.GetKind(), Object::Kind::Double);
    EXPECT_EQ(percent.As<double>(), 7.0);
}

TEST_F(ApplicationSettingsHelperTest, SecondSaveWins)
{
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BattLessPercentValue, 21);
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BattLessPercentValue, 35);
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BattLessPercentValue), Object(35));
    // A save may change the kind too; the reader sees the kind last written.
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BattLessPercentValue, "35");
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BattLessPercentValue), Object("35"));
    const auto keys = Platform::Storage::ApplicationData::Current().LocalSettings().Keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string(StringsConstant::BattLessPercentValue)), 1);
}

TEST_F(ApplicationSettingsHelperTest, AbsentKeyGivesNothing)
{
    EXPECT_TRUE(ApplicationSettingsHelper::ReadSettingsValue("NeverWritten").IsEmpty());
    EXPECT_FALSE(ApplicationSettingsHelper::Contains("NeverWritten", true));
    EXPECT_FALSE(ApplicationSettingsHelper::Contains("NeverWritten", false));
    EXPECT_TRUE(ApplicationSettingsHelper::ReadResetSettingsValue("NeverWritten").IsEmpty());
}

TEST_F(ApplicationSettingsHelperTest, KeysAreCaseSensitive)
{
    ApplicationSettingsHelper::SaveSettingsValue("DatabaseVersion", 7);
    EXPECT_FALSE(ApplicationSettingsHelper::Contains("databaseversion", true));
    EXPECT_TRUE(ApplicationSettingsHelper::ReadSettingsValue("DATABASEVERSION").IsEmpty());
}

TEST_F(ApplicationSettingsHelperTest, ContainsLooksAtLocalOrRoaming)
{
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion, 7);
    EXPECT_TRUE(ApplicationSettingsHelper::Contains(StringsConstant::DatabaseVersion, true));
    EXPECT_FALSE(ApplicationSettingsHelper::Contains(StringsConstant::DatabaseVersion, false));

    Platform::Storage::ApplicationData::Current().RoamingSettings().Insert("OnlyRoaming", true);
    EXPECT_TRUE(ApplicationSettingsHelper::Contains("OnlyRoaming", false));
    EXPECT_FALSE(ApplicationSettingsHelper::Contains("OnlyRoaming", true));
}

TEST_F(ApplicationSettingsHelperTest, ReadResetRemovesTheEntry)
{
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::PreviousVersion, "1.0.0.0");
    EXPECT_EQ(ApplicationSettingsHelper::ReadResetSettingsValue(StringsConstant::PreviousVersion), Object("1.0.0.0"));
    EXPECT_FALSE(ApplicationSettingsHelper::Contains(StringsConstant::PreviousVersion, true));
    EXPECT_TRUE(ApplicationSettingsHelper::ReadResetSettingsValue(StringsConstant::PreviousVersion).IsEmpty());
}

TEST_F(ApplicationSettingsHelperTest, FailuresReachTheCallerAndLeaveThePathAlone)
{
    // A folder where the file should be cannot be opened; a damaged file would be set aside.
    const auto file = Platform::Storage::ApplicationData::Current().LocalSettings().File();
    std::filesystem::create_directories(file / "inside");

    EXPECT_THROW(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::DatabaseVersion), std::exception);
    EXPECT_THROW(ApplicationSettingsHelper::Contains(StringsConstant::DatabaseVersion, true), std::exception);
    EXPECT_THROW(ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion, 7), std::exception);
    EXPECT_THROW(ApplicationSettingsHelper::ReadResetSettingsValue(StringsConstant::DatabaseVersion), std::exception);

    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST_F(ApplicationSettingsHelperTest, AValueOfAnUnstorableKindIsRefusedAndTheOldOneKept)
{
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::TimeSinceLastChargeDateTimeStamp,
                                                 "12/19/2026 8:15:18 AM");
    EXPECT_THROW(ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::TimeSinceLastChargeDateTimeStamp,
                                                              Object(Platform::DateTime(2026, 12, 19))),
                 std::exception);
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::TimeSinceLastChargeDateTimeStamp),
              Object("12/19/2026 8:15:18 AM"));
}

} // namespace
