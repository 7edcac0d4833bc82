/*
 * Checks how the status view model turns a battery report, the power manager's state and the saved
 * samples into percentages, rates, remaining times and a colour. A test sets the power state,
 * makes a visit or raises a report event, and waits for the pool jobs before reading the page. The
 * report source counts its reads, which shows how many handlers are subscribed.
 * RemainingTimeInMinutes can follow the power manager while CR_RemainingTimeInMinutes is derived
 * from the report, and some tests let the two sources disagree to tell them apart.
 */
#include "app/App.h"
#include "app/models/CurrentDeviceFamily.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/StatusPageViewModel.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/power/Battery.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "tests/app/MainPageScene.h"
#include "tests/app/PageVisits.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using AppTests::MainPageScene;
using AppTests::NotificationLog;
using Framework::Navigation::NavigationMode;
using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Power::BatteryReport;
using Status = Platform::Power::BatteryStatus;
using Zandrell::ViewModels::AppPage::StatusPageViewModel;

// A battery whose report events the test raises, counting the reports read.
class CountingBattery final : public Platform::Power::Battery {
public:
    // Reads may come from pool threads while the test thread sets reports and asks for the count,
    // so the report and the counter share one mutex.
    BatteryReport GetReport() override
    {
        std::lock_guard lock(mutex_);
        ++reads_;
        return report_;
    }
    void SetReport(BatteryReport report)
    {
        std::lock_guard lock(mutex_);
        report_ = report;
    }
    int Reads()
    {
        std::lock_guard lock(mutex_);
        return reads_;
    }
    // The mutex is not held while the handlers run; a handler that read the report within this
    // call would otherwise block itself.
    void Raise() { reportUpdated_.Invoke(); }

private:
    std::mutex mutex_;
    BatteryReport report_;
    int reads_ = 0;
};

// The status page's view model among the main page scene's fakes, publishing through its
// user-interface thread and running its jobs on its pool.
class StatusScene : public MainPageScene {
public:
    explicit StatusScene(std::size_t poolThreads = 1) : MainPageScene(poolThreads)
    {
        // The page gets the counting battery instead of the scene's own, so its reports come from
        // Visit and Event.
        page = std::make_unique<StatusPageViewModel>(*service, reports, power, ui, *pool);
    }
    ~StatusScene()
    {
        // The page must outlive the jobs that publish to it, hence this order.
        DrainPool();
        page.reset();
    }

    void Visit(const BatteryReport& report)
    {
        // The report is in place before navigation starts, because the visit itself reads it
        // without any event.
        reports->SetReport(report);
        AsyncTests::GetWithin(
            AsyncTests::StartOn(ui, [&] { return page->OnNavigatedToAsync({}, NavigationMode::New, state); }));
        FinishJobs();
    }
    void Leave() { AppTests::LeavePage(ui, *page, state); }
    // A report event as the battery watcher raises it; returns once its computation has ended.
    void Event(const BatteryReport& report)
    {
        // Replace the report before raising the event, as the handler reads whatever is current by
        // then.
        reports->SetReport(report);
        reports->Raise();
        FinishJobs();
        FinishJobs(); // the time-since-last-charge job that the computation started
    }

    // Declared before the page, so it exists when the constructor body passes it on and, with
    // members destroyed in reverse, goes after the page.
    std::shared_ptr<CountingBattery> reports = std::make_shared<CountingBattery>();
    std::unique_ptr<StatusPageViewModel> page;
};

TEST(StatusPageDispatcherTest, BeforeTheFirstVisitEverythingIsEmpty)
{
    StatusScene scene;
    const StatusPageViewModel& page = *scene.page;
    // Construction alone takes no reading: the report item is null, and numbers and texts keep
    // their empty defaults.
    EXPECT_EQ(page.batteryReportItem(), nullptr);
    EXPECT_TRUE(page.BatteryItemsDescByDate().empty());
    EXPECT_EQ(page.BatteryPercent(), 0);
    EXPECT_EQ(page.BatteryStatusStr(), "");
    EXPECT_EQ(page.BattPhyPerBrush(), "");
    EXPECT_EQ(page.ChargeRateInMilliwatts(), 0);
    EXPECT_TRUE(page.IsDesktopAdControlVisible());
    EXPECT_FALSE(page.IsMobileAdControlVisible());
}

TEST(StatusPageDispatcherTest, BannersFollowTheDeviceFamily)
{
    StatusScene scene;
    Zandrell::App::CurrDeviceFamily = Zandrell::Models::CurrentDeviceFamily::Mobile;
    const StatusPageViewModel mobile(*scene.service, scene.reports, scene.power, scene.ui, *scene.pool);
    EXPECT_TRUE(mobile.IsMobileAdControlVisible());
    EXPECT_FALSE(mobile.IsDesktopAdControlVisible());
}

TEST(StatusPageDispatcherTest, AVisitShowsTheReportAndItsEstimates)
{
    StatusScene scene;
    scene.SetPower(Status::Charging, 90);
    scene.Visit(MainPageScene::Report(Status::Charging, 1500, 25000, 45000, 50000));
    const StatusPageViewModel& page = *scene.page;
    // 25000 of 45000 mWh: 55.56 %; 1500 mW of 45000 mWh: 3.33 % an hour.
    EXPECT_EQ(page.BatteryPercent(), 55.56);
    EXPECT_EQ(page.BatteryStatusStr(), "Charging");
    // Health is full charge over design capacity: 45000 of 50000 mWh is 90 %.
    EXPECT_EQ(page.BatteryPhyPercent(), 90);
    EXPECT_EQ(page.BattPhyPerBrush(), "BrushBatteryLevel2");
    EXPECT_EQ(page.ChargeRatePercent(), 3.33);
    // The estimate starts from the rounded figures: 44.44 % still to charge at 3.33 % an hour is
    // about 800.7 minutes, where unrounded ones would give 800. Both remaining times agree because
    // report and power manager are both charging.
    EXPECT_DOUBLE_EQ(page.RemainingTimeInMinutes(), (100 - 55.56) * 60 / 3.33);
    EXPECT_DOUBLE_EQ(page.CR_RemainingTimeInMinutes(), (100 - 55.56) * 60 / 3.33);
    EXPECT_EQ(page.DesignCapacityInMilliwattHours(), 50000);
    EXPECT_EQ(page.FullChargeCapacityInMilliwattHours(), 45000);
    EXPECT_EQ(page.RemainingCapacityInMilliwattHours(), 25000);
    EXPECT_EQ(page.ChargeRateInMilliwatts(), 1500);
    EXPECT_EQ(page.CurrentDateTime(), MainPageScene::Morning);
}

TEST(StatusPageDispatcherTest, NoRateOrNoEstimateResetsOnlyStatusRateAndRemainingTime)
{
    struct Row {
        const char* name;
        Status status;
        std::int32_t rate;
        TimeSpan powerRemaining;
        bool resets;
    };
    // A reading is refused for a zero rate or for 1001 days to go, while 1000 days and 23 hours
    // still pass. Idle is exempt from both checks: the last row has a zero rate and 1001 days, and
    // is shown.
    const Row rows[] = {
        {"charging without a rate", Status::Charging, 0, TimeSpan::FromHours(2), true},
        {"discharging without a rate", Status::Discharging, 0, TimeSpan::FromHours(2), true},
        {"1001 days to go", Status::Discharging, 1500, TimeSpan::FromDays(1001), true},
        {"1000 days and 23 hours to go", Status::Discharging, 1500, TimeSpan::FromDays(1000) + TimeSpan::FromHours(23),
         false},
        {"idle without a rate", Status::Idle, 0, TimeSpan::FromDays(1001), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // On a first visit the values to keep are the zeros from construction. After the reading
        // of 20000 of 40000 mWh they are 50 %, health 80 % and an estimate of 50 * 60 / 3.75 = 800
        // minutes.
        for (const bool firstVisit : {true, false}) {
            SCOPED_TRACE(firstVisit ? "first visit" : "after a shown reading");
            StatusScene scene;
            if (!firstVisit) {
                scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-60), "Charging");
                scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-30), "Discharging");
                scene.SetPower(Status::Charging, 50);
                scene.Visit(MainPageScene::Report(Status::Charging, 1500, 20000, 40000, 50000));
                scene.Leave();
            }
            // Taken before the next visit, as these are the values a refused reading must leave
            // alone. Its report would give health 100 %, so a kept 0 or 80 shows that it did not
            // get through.
            const double percent = scene.page->BatteryPercent();
            const double health = scene.page->BatteryPhyPercent();
            const double estimate = scene.page->CR_RemainingTimeInMinutes();
            const double sinceCharge = scene.page->TimeSinceLastCharge();
            const std::int32_t design = scene.page->DesignCapacityInMilliwattHours();

            scene.SetPower(row.status, 50, row.powerRemaining);
            scene.Visit(MainPageScene::Report(row.status, row.rate, 25000, 50000, 50000));
            const StatusPageViewModel& page = *scene.page;
            if (row.resets) {
                EXPECT_EQ(page.BatteryStatusStr(), "...");
                EXPECT_EQ(page.ChargeRatePercent(), 0);
                EXPECT_EQ(page.RemainingTimeInMinutes(), 0);
                EXPECT_EQ(page.BatteryPercent(), percent);
                EXPECT_EQ(page.BatteryPhyPercent(), health);
                EXPECT_EQ(page.CR_RemainingTimeInMinutes(), estimate);
                EXPECT_EQ(page.TimeSinceLastCharge(), sinceCharge);
                EXPECT_EQ(page.DesignCapacityInMilliwattHours(), design);
            } else {
                EXPECT_EQ(page.BatteryStatusStr(), Platform::Power::BatteryStatusName(row.status));
                EXPECT_EQ(page.BatteryPercent(), 50);
                EXPECT_EQ(page.BatteryPhyPercent(), 100);
                EXPECT_EQ(page.DesignCapacityInMilliwattHours(), 50000);
            }
        }
    }
}

TEST(StatusPageDispatcherTest, ALongButKnownDischargeTimeGivesTheRateFromThePowerManager)
{
    StatusScene scene;
    const TimeSpan remaining = TimeSpan::FromDays(1000) + TimeSpan::FromHours(23);
    scene.SetPower(Status::Discharging, 50, remaining);
    scene.Visit(MainPageScene::Report(Status::Discharging, 1500, 25000, 50000, 50000));
    // The time is 1000 * 1440 + 23 * 60 = 1441380 minutes, or about 0.002 % an hour. Rounding this
    // rate to two decimals, as the report's rate is, would turn it into 0.
    EXPECT_EQ(scene.page->RemainingTimeInMinutes(), remaining.TotalMinutes());
    EXPECT_DOUBLE_EQ(scene.page->ChargeRatePercent(), 50 / remaining.TotalMinutes() * 60);
    // 1500 mW of 50000 mWh is 3 % an hour.
    EXPECT_DOUBLE_EQ(scene.page->CR_RemainingTimeInMinutes(), 50.0 * 60 / 3);
}

TEST(StatusPageDispatcherTest, HealthChoosesItsColourBand)
{
    struct Row {
        std::int32_t full;
        double health;
        const char* brush;
    };
    // Design 10000 mWh; above 100 no band applies and the previous colour stays.
    const Row rows[] = {
        {10000, 100, "BrushBatteryLevel1"},    {9999, 99.99, "BrushBatteryLevel2"}, {7000, 70, "BrushBatteryLevel2"},
        {6999, 69.99, "BrushBatteryLevel3"},   {3000, 30, "BrushBatteryLevel3"},    {2999, 29.99, "BrushBatteryLevel4"},
        {10001, 100.01, "BrushBatteryLevel4"}, {10000, 100, "BrushBatteryLevel1"},
    };
    StatusScene scene;
    scene.SetPower(Status::Charging, 50);
    // The visit subscribes the page to report events, which the rows below then use.
    scene.Visit(MainPageScene::Report(Status::Charging, 1500, 2000, 10000, 10000));
    // One scene serves all rows, so their order matters: 100.01 keeps the colour left by 29.99,
    // and the last row shows that a value within the bands sets it again. A lower edge belongs to
    // its own band: 70 is still Level2 and 69.99 is Level3, 30 is still Level3 and 29.99 is
    // Level4.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.full);
        scene.Event(MainPageScene::Report(Status::Charging, 1500, 2000, row.full, 10000));
        EXPECT_EQ(scene.page->BatteryPhyPercent(), row.health);
        EXPECT_EQ(scene.page->BattPhyPerBrush(), row.brush);
    }
}

TEST(StatusPageDispatcherTest, IdleOnBothSidesGivesNoRateAndNoRemainingTime)
{
    StatusScene scene;
    scene.SetPower(Status::Idle, 100);
    // An idle report without a rate is accepted, so its status is shown; the remaining times are 0
    // rather than the result of dividing by that rate.
    scene.Visit(MainPageScene::Report(Status::Idle, 0, 50000, 50000, 50000));
    EXPECT_EQ(scene.page->BatteryStatusStr(), "Idle");
    EXPECT_EQ(scene.page->BatteryPercent(), 100);
    EXPECT_EQ(scene.page->ChargeRatePercent(), 0);
    EXPECT_EQ(scene.page->RemainingTimeInMinutes(), 0);
    EXPECT_EQ(scene.page->CR_RemainingTimeInMinutes(), 0);
}

TEST(StatusPageDispatcherTest, PowerManagerDischargingWhileTheReportChargesSplitsTheEstimates)
{
    struct Row {
        TimeSpan powerRemaining;
        double rate;
        double remaining;
    };
    // 50 % left; the report's 1500 mW of 50000 mWh is 3 % an hour, so charging needs 1000 minutes.
    const Row rows[] = {
        {TimeSpan::FromMinutes(120), 25, 120},
        {TimeSpan::FromMinutes(90.5), 50 / 90.5 * 60, 90.5},
        // No time left: no rate rather than a division by zero.
        {TimeSpan::FromMinutes(0), 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.remaining);
        StatusScene scene;
        scene.SetPower(Status::Discharging, 50, row.powerRemaining);
        scene.Visit(MainPageScene::Report(Status::Charging, 1500, 25000, 50000, 50000));
        // The status shown is the report's, while rate and remaining time follow the power
        // manager: 50 % over 120 minutes is 25 % an hour. The CR_ value ignores the power manager
        // and stays at 1000 minutes in every row.
        EXPECT_EQ(scene.page->BatteryStatusStr(), "Charging");
        EXPECT_DOUBLE_EQ(scene.page->ChargeRatePercent(), row.rate);
        EXPECT_DOUBLE_EQ(scene.page->RemainingTimeInMinutes(), row.remaining);
        EXPECT_DOUBLE_EQ(scene.page->CR_RemainingTimeInMinutes(), (100 - 50) * 60.0 / 3);
    }
}

TEST(StatusPageDispatcherTest, TimeSinceLastChargeNeedsTwoSamples)
{
    struct Row {
        std::vector<std::pair<int, const char*>> samples; // minutes before 10:00, oldest first
        double expected;
    };
    // Fewer than two samples give 0, even if the single one is a charge. With two, the time runs
    // from the charge an hour ago; where neither is a charge, the older one counts, here 90
    // minutes back.
    const Row rows[] = {
        {{}, 0},
        {{{60, "Charging"}}, 0},
        {{{60, "Charging"}, {30, "Discharging"}}, 60},
        {{{90, "Discharging"}, {45, "Discharging"}}, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.samples.size());
        StatusScene scene;
        for (const auto& [minutesBefore, status] : row.samples) {
            scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-minutesBefore), status);
        }
        scene.SetPower(Status::Discharging, 50, TimeSpan::FromHours(3));
        scene.Visit(MainPageScene::Report(Status::Discharging, 1500));
        EXPECT_DOUBLE_EQ(scene.page->TimeSinceLastCharge(), row.expected);
        // The list is loaded in full even when it is too short for a result.
        EXPECT_EQ(scene.page->BatteryItemsDescByDate().size(), row.samples.size());
    }
}

TEST(StatusPageDispatcherTest, TheServiceListIsReadAgainSoLaterSamplesCount)
{
    StatusScene scene;
    scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-60), "Charging");
    scene.SetPower(Status::Discharging, 50, TimeSpan::FromHours(3));
    scene.Visit(MainPageScene::Report(Status::Discharging, 1500));
    EXPECT_EQ(scene.page->TimeSinceLastCharge(), 0);
    scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-30), "Discharging");
    // The clock has not moved, so the charge is still 60 minutes back. The value leaves 0 because
    // the job started by this event reads the samples again and now finds two.
    scene.Event(MainPageScene::Report(Status::Discharging, 1400));
    EXPECT_DOUBLE_EQ(scene.page->TimeSinceLastCharge(), 60);
}

TEST(StatusPageDispatcherTest, EachVisitSubscribesOnceAndLeavingEndsTheEvents)
{
    StatusScene scene;
    scene.SetPower(Status::Charging, 50);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        scene.Visit(MainPageScene::Report(Status::Charging, 1500));
        // The visit reads the report as well, so the count is taken after it.
        const int before = scene.reports->Reads();
        // The rate differs in each round, so a value left from the round before cannot pass the
        // check below.
        scene.Event(MainPageScene::Report(Status::Charging, 1000 + visit));
        EXPECT_EQ(scene.reports->Reads(), before + 1) << "one handler reads one report";
        EXPECT_EQ(scene.page->ChargeRateInMilliwatts(), 1000 + visit);
        scene.Leave();
        // A handler that survived Leave would read this report and show 2500; in the next round it
        // would also make one event cost two reads.
        scene.Event(MainPageScene::Report(Status::Charging, 2500));
        EXPECT_EQ(scene.reports->Reads(), before + 1) << "no handler after leaving";
        EXPECT_EQ(scene.page->ChargeRateInMilliwatts(), 1000 + visit);
    }
}

TEST(StatusPageDispatcherTest, ComingBackWithoutLeavingStillSubscribesOnce)
{
    StatusScene scene;
    scene.SetPower(Status::Charging, 50);
    scene.Visit(MainPageScene::Report(Status::Charging, 1500));
    scene.Visit(MainPageScene::Report(Status::Charging, 1500));
    // No Leave came between the two visits, so a second subscription would show as two reads for
    // one event.
    const int before = scene.reports->Reads();
    scene.Event(MainPageScene::Report(Status::Charging, 1200));
    EXPECT_EQ(scene.reports->Reads(), before + 1);
}

TEST(StatusPageDispatcherTest, AnEventPublishesInOrderOnTheUserInterfaceThread)
{
    StatusScene scene;
    scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-60), "Charging");
    scene.SaveEarlierSample(MainPageScene::Morning.AddMinutes(-30), "Discharging");
    scene.SetPower(Status::Charging, 50);
    NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
    scene.Visit(MainPageScene::Report(Status::Charging, 1500, 25000, 30000, 50000));
    // The visit's own notifications are dropped, so the log holds just those of the event.
    log.Clear();
    // The listed values all change: charge from 83.33 to 75 %, health from 60 to 83.33 %, which
    // also changes the colour, and rate from 5 to 4.5 % an hour. The status and the time since the
    // last charge stay the same and are not announced, so they are missing from the list.
    scene.Event(MainPageScene::Report(Status::Charging, 1800, 30000, 40000, 48000));
    const std::vector<std::string> expected{
        "BatteryPercent",
        "BatteryPhyPercent",
        "BattPhyPerBrush",
        "ChargeRatePercent",
        "RemainingTimeInMinutes",
        "CR_RemainingTimeInMinutes",
        "DesignCapacityInMilliwattHours",
        "FullChargeCapacityInMilliwattHours",
        "RemainingCapacityInMilliwattHours",
        "ChargeRateInMilliwatts",
    };
    EXPECT_EQ(log.Names(), expected);
    EXPECT_TRUE(log.AllOnExpectedThread());
    EXPECT_EQ(scene.page->BattPhyPerBrush(), "BrushBatteryLevel2");
    EXPECT_EQ(scene.page->ChargeRateInMilliwatts(), 1800);
}

TEST(StatusPageConcurrencyTest, OverlappingEventsEachPublishWholeValuesOnTheUserInterfaceThread)
{
    StatusScene scene(4);
    scene.SetPower(Status::Charging, 50);
    scene.Visit(MainPageScene::Report(Status::Charging, 1500));
    NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
    scene.reports->SetReport(MainPageScene::Report(Status::Charging, 2000, 30000, 50000, 50000));
    const int before = scene.reports->Reads();
    constexpr int Events = 40;
    // Nothing waits between the events, so their computations may overlap on the four threads.
    for (int i = 0; i < Events; ++i) {
        scene.reports->Raise();
    }
    scene.DrainPool();
    // No event is merged with another or lost: forty events make forty reads.
    EXPECT_EQ(scene.reports->Reads(), before + Events);
    EXPECT_TRUE(log.AllOnExpectedThread());
    EXPECT_EQ(scene.page->ChargeRateInMilliwatts(), 2000);
    EXPECT_EQ(scene.page->BatteryPercent(), 60);
    // All the computations reach the same values, so the rate changes from 1500 to 2000 once and
    // is announced once, however many of them publish.
    EXPECT_EQ(log.Count("ChargeRateInMilliwatts"), 1U);
}

} // namespace
