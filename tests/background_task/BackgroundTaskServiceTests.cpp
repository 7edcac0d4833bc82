/*
 * Makes whole background runs against a fake battery, clock and power manager in a temporary home,
 * then checks what they leave there: the appended record, the two tiles, the badge, the toasts and
 * the stored settings. The fixture installs the fakes before each test, and tests with several
 * cases give each case a fresh home so that no output carries over. The cases cover cultures,
 * rates at or near zero, and outputs that cannot be written, where the remaining steps still have
 * to do their work.
 */
#include "shared/services/BackgroundTaskService.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/power/Battery.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/PowerManager.h"
#include "shared/ApplicationSettingsHelper.h"
#include "support/TempHome.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakeClock.h"
#include "testing/platform/FakePowerManager.h"

#include "RunEnvironment.h"
#include "RunScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Power::Battery;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Platform::Power::FakeBattery;
using Platform::Power::FakePowerManager;
using Platform::Power::PowerManager;
using Shared::ApplicationSettingsHelper;
using Shared::Services::BackgroundTaskService;
using Shared::Services::NotificationPriority;

namespace {

using BackgroundTaskTests::RunScene;

// A charging reading at 87.45 percent.
const BatteryReport Example(BatteryStatus::Charging, {45120, 40860, 35731, 12500});

// Members are built in the order of their declaration, before the constructor's body, and that
// order matters: the home comes before the scene that takes its path, and the clock before its
// override.
class BackgroundTaskServiceTest : public ::testing::Test {
protected:
    BackgroundTaskServiceTest()
    {
        // 8:15:18 is minute 495 of the day, the number behind the date in the expected records;
        // the 49 after it matches a tenth of that, rounded down.
        clock_->SetLocal(DateTime(2026, 12, 19, 8, 15, 18));
        Battery::OverrideAggregateBattery(battery_);
        PowerManager::OverrideCurrent(powerManager_);
    }
    ~BackgroundTaskServiceTest() override
    {
        // The overrides are global to the process, so they are taken back to keep the fakes out of
        // later tests.
        Battery::OverrideAggregateBattery(nullptr);
        PowerManager::OverrideCurrent(nullptr);
    }

    // The culture comes from the environment, as in a real run.
    BackgroundTaskTests::RunEnvironment environment_;
    // Pins the zone, so that local times do not depend on the machine.
    TestSupport::ScopedEnvironment zone_{"TZ", "America/New_York"};
    TestSupport::TempHome home_;
    RunScene scene_{home_.Path()};
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
    std::shared_ptr<FakeBattery> battery_ = std::make_shared<FakeBattery>(Example);
    std::shared_ptr<FakePowerManager> powerManager_ = std::make_shared<FakePowerManager>();
};

TEST_F(BackgroundTaskServiceTest, AppendsAChargingReadingInTheCultureOfTheEnvironment)
{
    // The percentage is remaining over full capacity: 35731 / 40860 gives 87.45. The culture
    // changes the date, the clock and the decimal sign, while the capacities have no group
    // separators. Stars part the fields and a question mark ends the record.
    struct Case {
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*12500?"},
        {"de_DE.UTF-8", "19.12.2026 08:15:18*20261219*495*49*87,45*Charging*45120*40860*35731*12500?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Replaces the fixture's home until the end of this round, so the file holds this case's
        // record alone.
        TestSupport::TempHome caseHome;
        TestSupport::ScopedEnvironment caseLang("LANG", c.lang);
        BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
        EXPECT_EQ(RunScene(caseHome.Path()).HandOff(), c.expected);
    }
}

TEST_F(BackgroundTaskServiceTest, EachRunAppendsOneRecordBehindTheLast)
{
    BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
    clock_->Advance(TimeSpan::FromMinutes(15));
    // 35000 / 40860 gives 85.66 percent, and the rate of -9000 is recorded without its sign. With
    // the clock at 8:30:18, the minute of the day is 510 and the next field 51.
    battery_->SetReport(BatteryReport(BatteryStatus::Discharging, {45120, 40860, 35000, -9000}));
    BackgroundTaskService::InitBackgroundTask(NotificationPriority::Low);
    EXPECT_EQ(scene_.HandOff(), "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*12500?"
                                "12/19/2026 8:30:18 AM*20261219*510*51*85.66*Discharging*45120*40860*35000*9000?");
}

TEST_F(BackgroundTaskServiceTest, ZeroRateWhileChargingOrDischargingTouchesNothing)
{
    // A missing rate and an unreadable report are treated like a rate of 0 as long as the status
    // is charging or discharging.
    for (const BatteryReport& report : {BatteryReport(BatteryStatus::Charging, {45120, 40860, 35731, 0}),
                                        BatteryReport(BatteryStatus::Discharging, {45120, 40860, 35731, 0}),
                                        BatteryReport(BatteryStatus::Charging, {45120, 40860, 40860, std::nullopt}),
                                        BatteryReport::Unreadable(BatteryStatus::Discharging)}) {
        SCOPED_TRACE(static_cast<int>(report.Status()));
        TestSupport::TempHome caseHome;
        battery_->SetReport(report);
        BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
        // Not a file, not a folder, not a setting.
        EXPECT_TRUE(std::filesystem::is_empty(caseHome.Path()));
    }
}

// The same zero rate does not stop a run for other states. A full capacity of 0 gives 0 percent
// instead of a division by zero, and 45000 / 45000 is written as 100 without decimals.
TEST_F(BackgroundTaskServiceTest, ZeroRateWhenIdleOrWithoutBatteryIsAFullRun)
{
    struct Case {
        BatteryReport report;
        const char* record;
        const char* badge;
    };
    const Case cases[] = {
        {BatteryReport(BatteryStatus::Idle, {50000, 45000, 45000, 0}),
         "12/19/2026 8:15:18 AM*20261219*495*49*100*Idle*50000*45000*45000*0?", "value=\"100\""},
        {BatteryReport(), "12/19/2026 8:15:18 AM*20261219*495*49*0*NotPresent*0*0*0*0?", "value=\"0\""},
        {BatteryReport::Unreadable(BatteryStatus::Idle), "12/19/2026 8:15:18 AM*20261219*495*49*0*Idle*0*0*0*0?",
         "value=\"0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        TestSupport::TempHome caseHome;
        battery_->SetReport(c.report);
        BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
        EXPECT_EQ(RunScene(caseHome.Path()).HandOff(), c.record);
        const RunScene caseScene(caseHome.Path());
        EXPECT_TRUE(caseScene.Tile("1"));
        const auto badge = caseScene.Badge();
        // Ends the test if there is no badge, because the next line dereferences it.
        ASSERT_TRUE(badge);
        EXPECT_NE(badge->find(c.badge), std::string::npos) << *badge;
        EXPECT_TRUE(ApplicationSettingsHelper::Contains("BatteryCurrentPercentage", true));
    }
}

// Only a rate of exactly 0 stops a run: a trickle below the statistics' 50 mW threshold is
// still a sample.
TEST_F(BackgroundTaskServiceTest, RatesBelowFiftyMilliwattsAreAFullRun)
{
    // The cases take the smallest rate and the last one below the threshold, in both directions.
    // Discharging rates of -1 and -49 are recorded as 1 and 49.
    struct Case {
        BatteryReport report;
        const char* record;
    };
    const Case cases[] = {
        {BatteryReport(BatteryStatus::Charging, {45120, 40860, 35731, 1}),
         "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*1?"},
        {BatteryReport(BatteryStatus::Charging, {45120, 40860, 35731, 49}),
         "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*49?"},
        {BatteryReport(BatteryStatus::Discharging, {45120, 40860, 35731, -1}),
         "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Discharging*45120*40860*35731*1?"},
        {BatteryReport(BatteryStatus::Discharging, {45120, 40860, 35731, -49}),
         "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Discharging*45120*40860*35731*49?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        TestSupport::TempHome caseHome;
        battery_->SetReport(c.report);
        BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
        const RunScene caseScene(caseHome.Path());
        EXPECT_EQ(caseScene.HandOff(), c.record);
        EXPECT_TRUE(caseScene.Tile("1"));
        EXPECT_TRUE(caseScene.Badge());
        EXPECT_TRUE(ApplicationSettingsHelper::Contains("BatteryCurrentPercentage", true));
    }
}

TEST_F(BackgroundTaskServiceTest, TileShowsTheRunsFiguresInItsCultureAndStyle)
{
    struct Case {
        const char* lang;
        const char* style;
        bool badgeOn;
        const char* image;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "smilyWithColor", true, "smilyColor/scl1.png"},
        {"de_DE.UTF-8", "basicWithColor", false, "basicColor/bcl1.png"},
        {"de_DE.UTF-8", "Basic", true, "basic/bl1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.style);
        TestSupport::TempHome caseHome;
        // Set before the values below are saved, so that the time stamp is turned into text and
        // read back under the same culture.
        TestSupport::ScopedEnvironment caseLang("LANG", c.lang);
        ApplicationSettingsHelper::SaveSettingsValue("CurrentLiveTile", c.style);
        ApplicationSettingsHelper::SaveSettingsValue("IsBadgeNotificationOn", c.badgeOn);
        // Discharging with 95.5 minutes left, charged 70.25 minutes ago (before the
        // previous run, which recorded a higher percentage).
        ApplicationSettingsHelper::SaveSettingsValue("TimeSinceLastChargeInMinutes", 60.25);
        ApplicationSettingsHelper::SaveSettingsValue("TimeSinceLastChargeDateTimeStamp",
                                                     DateTime::Now().AddMinutes(-10).ToString());
        // 99 is above the present 87.45, so the battery has not been charged since the previous
        // run, and the stored time goes on counting.
        ApplicationSettingsHelper::SaveSettingsValue("BGTask_PrevTaskRunBatPercent", 99.0);
        battery_->SetReport(BatteryReport(BatteryStatus::Discharging, {45120, 40860, 35731, -12500}));
        // The status is set on the power manager as well as in the report, so that the two sources
        // agree.
        powerManager_->SetBatteryStatus(BatteryStatus::Discharging);
        powerManager_->SetRemainingDischargeTime(TimeSpan::FromMinutes(95.5));

        BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);

        const RunScene caseScene(caseHome.Path());
        const auto first = caseScene.Tile("1");
        const auto second = caseScene.Tile("2");
        ASSERT_TRUE(first && second);
        // The tile drops the decimals of 87.45.
        EXPECT_NE(first->find("87%"), std::string::npos) << *first;
        EXPECT_NE(first->find("Discharging"), std::string::npos) << *first;
        EXPECT_NE(first->find(c.image), std::string::npos) << *first;
        // 95.5 minutes are 1 hour and 35.5 minutes, shown without the half minute.
        EXPECT_NE(second->find("1h 35m"), std::string::npos) << *second;
        // The stored 60.25 minutes and the 10 since the stamp add up to 70.25, shown as 1 hour and
        // 10 minutes.
        EXPECT_NE(second->find("1h 10m"), std::string::npos) << *second;
        // With the setting off, no badge may be left at all.
        EXPECT_EQ(caseScene.Badge().has_value(), c.badgeOn);
    }
}

TEST_F(BackgroundTaskServiceTest, UnopenableSettingsStillGiveTheTileAndTheRecord)
{
    // Done before the run, so that each access to the settings in it meets the block. The record
    // below is the same as with working settings.
    scene_.BlockSettings();
    BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
    EXPECT_EQ(scene_.HandOff(), "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*12500?");
    EXPECT_TRUE(scene_.Tile("1"));
    EXPECT_TRUE(scene_.Tile("2"));
    // The alert step fails when it stores the percentage, before any rule.
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{});
}

TEST_F(BackgroundTaskServiceTest, UnwritableLocalFolderLosesOnlyTheRecord)
{
    // A plain file takes the folder's name, so the folder cannot be made and the record has
    // nowhere to go. The temporary stream closes at the end of the statement, before the run
    // starts.
    std::ofstream(home_.Path() / "LocalState") << "in the way";
    // 49900 / 50000 is 99.8 percent while charging, a reading that raises a toast; its id below
    // shows that the alert step ran in spite of the lost record.
    battery_->SetReport(BatteryReport(BatteryStatus::Charging, {50000, 50000, 49900, 3000}));
    BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
    // The run must not have replaced the file in its way.
    EXPECT_TRUE(std::filesystem::is_regular_file(home_.Path() / "LocalState"));
    EXPECT_TRUE(scene_.Tile("1"));
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{1111});
}

TEST_F(BackgroundTaskServiceTest, FailingTileDoesNotStopTheAlertsOrTheRecord)
{
    // The parent folder has to exist first, since opening a stream does not create folders.
    std::filesystem::create_directories(home_.Path() / "Platform");
    std::ofstream(home_.Path() / "Platform" / "tiles") << "in the way";
    battery_->SetReport(BatteryReport(BatteryStatus::Charging, {50000, 50000, 49900, 3000}));
    BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{1111});
    // Only the presence of the record matters here; its text is compared in other tests.
    EXPECT_TRUE(scene_.HandOff());
}

TEST_F(BackgroundTaskServiceTest, FailingAlertDoesNotStopTheRecord)
{
    // The toast record cannot be written: a folder stands where the log goes.
    std::filesystem::create_directories(home_.Path() / "Platform" / "notifications.log");
    // Uses the reading that raises a toast in the tests above, so that the alert step really gets
    // as far as writing its log.
    battery_->SetReport(BatteryReport(BatteryStatus::Charging, {50000, 50000, 49900, 3000}));
    BackgroundTaskService::InitBackgroundTask(NotificationPriority::High);
    // The record is whole although the alert before it failed; 99.8 is written without a trailing
    // zero.
    EXPECT_EQ(scene_.HandOff(), "12/19/2026 8:15:18 AM*20261219*495*49*99.8*Charging*50000*50000*49900*3000?");
}

} // namespace
