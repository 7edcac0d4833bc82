/*
 * Runs the three battery entry points inside the test process and checks which toasts each one
 * records. The fixture puts a fake battery and a fake power manager in place for the whole test.
 * Each pairing of case and entry point then gets its own home: the alert settings are saved there,
 * the fakes are loaded, the task runs, and RunScene reads back the toast ids and the hand-off
 * file.
 */
#include "background_task/ActivationFactory.h"
#include "background_task/BackgroundTaskHost.h"

#include "platform/foundation/TimeSpan.h"
#include "platform/power/Battery.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/PowerManager.h"
#include "support/TempHome.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"

#include "RunEnvironment.h"
#include "RunScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using BackgroundTask::ActivationFactory;
using BackgroundTask::BackgroundTaskHost;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;

namespace {

class GetBatteryInfoTaskConcurrencyTest : public ::testing::Test {
protected:
    GetBatteryInfoTaskConcurrencyTest()
    {
        // Members are initialised before this body runs, so the overrides receive finished fakes
        // and not null pointers.
        Platform::Power::Battery::OverrideAggregateBattery(battery_);
        Platform::Power::PowerManager::OverrideCurrent(powerManager_);
    }
    ~GetBatteryInfoTaskConcurrencyTest() override
    {
        // Members are destroyed after this body, so the overrides are reset while the fakes still
        // exist.
        Platform::Power::Battery::OverrideAggregateBattery(nullptr);
        Platform::Power::PowerManager::OverrideCurrent(nullptr);
    }

    BackgroundTaskTests::RunEnvironment environment_;
    std::shared_ptr<Platform::Power::FakeBattery> battery_ = std::make_shared<Platform::Power::FakeBattery>();
    std::shared_ptr<Platform::Power::FakePowerManager> powerManager_ =
        std::make_shared<Platform::Power::FakePowerManager>();
};

TEST_F(GetBatteryInfoTaskConcurrencyTest, EachTaskAppliesItsRuleSet)
{
    struct Case {
        const char* name;
        BatteryReport report;
        // Percentage saved as the previous run's: 99.0 lies below the reported 99.8 and 6.0 above
        // the reported 5, matching the direction of each case.
        double previousPercent;
        std::vector<int> all;    // the 15- and 20-minute tasks
        std::vector<int> lowSet; // the 25-minute task
    };
    const Case cases[] = {
        // 99.8 percent at 6 %/h: two minutes to full.
        {"charging at full",
         BatteryReport(BatteryStatus::Charging, {50000, 50000, 49900, 3000}),
         99.0,
         {1111, 2222, 6666},
         {1111}},
        // 5 percent at 50 %/h: six minutes to empty.
        {"discharging fast and low",
         BatteryReport(BatteryStatus::Discharging, {50000, 50000, 2500, -25000}),
         6.0,
         {3333, 7777, 4444, 5555},
         {5555}},
    };
    for (const Case& c : cases) {
        for (const char* entryPoint :
             {"BackgroundTask.GetBatteryInfo_In15_Task", "BackgroundTask.GetBatteryInfo_In20_Task",
              "BackgroundTask.GetBatteryInfo_In25_Task"}) {
            SCOPED_TRACE(std::string(c.name) + " " + entryPoint);
            // A new home per run keeps one entry point's toasts out of the next one's ToastIds();
            // it must exist before the settings are saved.
            TestSupport::TempHome home;
            BackgroundTaskTests::RunScene::SwitchEveryAlertOn(c.previousPercent);
            battery_->SetReport(c.report);
            powerManager_->SetBatteryStatus(c.report.Status());
            // Agrees with the discharging report: 2500 mWh / 25000 mW is 0.1 hour.
            powerManager_->SetRemainingDischargeTime(Platform::TimeSpan::FromMinutes(6));

            const bool lowSet = std::string(entryPoint).ends_with("In25_Task");
            ASSERT_EQ(BackgroundTaskHost::RunTask(ActivationFactory::ActivateInstance(entryPoint)),
                      BackgroundTaskHost::Outcome::Completed);
            const BackgroundTaskTests::RunScene scene(home.Path());
            EXPECT_EQ(scene.ToastIds(), lowSet ? c.lowSet : c.all);
            EXPECT_TRUE(scene.HandOff());
        }
    }
}

} // namespace
