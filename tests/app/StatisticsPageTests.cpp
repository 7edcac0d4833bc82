/*
 * Checks how the statistics view model turns saved battery samples into the figures of a chosen
 * period: Today, Weekly or Overall, which the buttons send as the texts "1", "2" and "3". A test
 * saves samples through the scene, sets its clock, clicks on the user-interface thread and waits
 * for the pool jobs before it reads the page. Expected figures are computed again from the list
 * the page holds, while sample and plug-in counts are fixed by hand. The last tests hold the
 * pool's one thread or use four, so that jobs of several choices are pending together.
 */
#include "app/App.h"
#include "app/models/CurrentDeviceFamily.h"
#include "app/models/TimeCollection.h"
#include "app/services/GlobalService.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/StatisticsPageViewModel.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/power/BatteryStatus.h"
#include "tests/app/MainPageScene.h"
#include "tests/app/PageVisits.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using AppTests::MainPageScene;
using AppTests::NotificationLog;
using Framework::Navigation::NavigationMode;
using Platform::DateTime;
using Platform::Object;
using Status = Platform::Power::BatteryStatus;
using Zandrell::Models::TimeCollection;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Services::GlobalService;
using Zandrell::ViewModels::AppPage::StatisticsPageViewModel;

// The kind is local because periods are cut at local midnight: Local(3, 20, 0, 30) is half past
// midnight on 20 March 2027.
DateTime Local(int month, int day, int hour, int minute)
{
    return DateTime(2027, month, day, hour, minute, 0, 0, Platform::DateTimeKind::Local);
}

// What the page shows of one period.
struct Shown {
    double charging, discharging, idle;
    double chargingPer, dischargingPer, idlePer;
    double avgCharge, avgDischarge;
    std::string pluggedIn;
    // Doubles are compared exactly, so the page must reach its figures by the same arithmetic as
    // ExpectedFor; even another order of summing could fail here.
    bool operator==(const Shown&) const = default;
};

// The braces fill Shown by position, so this order must follow its declaration. Swapping two of
// the doubles would still compile.
Shown ShownBy(const StatisticsPageViewModel& page)
{
    return {page.TotalChargingTime(),    page.TotalDischargingTime(),    page.TotalIdleTime(),
            page.ChargingTimePer(),      page.DischargingTimePer(),      page.IdleTimePer(),
            page.AvgChargeRatePercent(), page.AvgDischargeRatePercent(), page.TotalPluggedInCount()};
}

// The same figures straight from the statistics over a list and the page's reading.
Shown ExpectedFor(const BatteryItemList& items, const StatisticsPageViewModel& page)
{
    const double charging = GlobalService::GetTotalTimeOnCharger(items);
    const double discharging = GlobalService::GetTotalTimeOnDischarging(items);
    const double idle = GlobalService::GetTotalTimeOnIdle(items);
    const auto shares = StatisticsPageViewModel::ClaculateChargingTimePer(charging, discharging, idle);
    // The averages also depend on a battery reading, so the page's current one is passed; a
    // reading taken afresh could differ from the one it used.
    return {charging,
            discharging,
            idle,
            shares.chargingTimePer,
            shares.dischargingTimePer,
            shares.idleTimePer,
            GlobalService::GetAverageChargeSpeedPer(items, page.batteryReportItem().get()),
            GlobalService::GetAverageDischargeSpeedPer(items, page.batteryReportItem().get()),
            std::to_string(GlobalService::GetPluggedInCount(items))};
}

// The statistics page's view model among the main page scene's fakes.
class StatisticsScene : public MainPageScene {
public:
    // With one thread no two jobs run at the same time, which the tests of publishing order and of
    // held jobs depend on.
    explicit StatisticsScene(std::size_t poolThreads = 1) : MainPageScene(poolThreads)
    {
        battery->SetReport(Report(Status::Charging, 1500, 25000, 40000, 50000));
        page = std::make_unique<StatisticsPageViewModel>(*service, battery, ui, *pool);
    }
    ~StatisticsScene()
    {
        // Jobs still queued may work on the page, so the pool is drained first; resetting the page
        // earlier would leave them with a destroyed object.
        DrainPool();
        page.reset();
    }

    void Visit()
    {
        // The test thread waits here for the navigation itself. The jobs it started may still be
        // running then, so FinishJobs must follow before a figure is read.
        AsyncTests::GetWithin(
            AsyncTests::StartOn(ui, [&] { return page->OnNavigatedToAsync({}, NavigationMode::New, state); }));
        FinishJobs();
    }
    void Leave() { AppTests::LeavePage(ui, *page, state); }
    // A period button, on the user-interface thread; returns once its jobs have ended.
    void Click(const Object& parameter)
    {
        OnUi([&] { page->TimePeriodClickCommand().Execute(parameter); });
        FinishJobs();
    }
    int ChosenButton() const { return AppTests::ChosenPeriodButton(*page); }
    // Dates of the chosen samples, in their order.
    std::vector<std::int32_t> ChosenDates() const
    {
        // Dates are whole numbers made of year, month and day, so 20 March 2027 is 20270320. The
        // page's list runs from newest to oldest.
        std::vector<std::int32_t> dates;
        for (const auto& item : *page->BatteryItemsDescByDate()) {
            dates.push_back(item->Date());
        }
        return dates;
    }

    // Charger plug-ins: two today, one more yesterday, one more on 1 March.
    void SaveHistory()
    {
        struct Sample {
            DateTime when;
            const char* status;
            double percentage;
        };
        // A plug-in is a Charging sample that follows a Discharging one. On 20 March that happens
        // at 7:00 and 9:30, while 7:30 continues a charge; 19 March adds 20:30 and 1 March adds
        // 12:30. The 11 samples of today, 13 of the week and 15 in all therefore give 2, 3 and 4.
        const Sample samples[] = {
            {Local(3, 1, 12, 0), "Discharging", 50},  {Local(3, 1, 12, 30), "Charging", 50},
            {Local(3, 19, 20, 0), "Discharging", 50}, {Local(3, 19, 20, 30), "Charging", 50},
            {Local(3, 20, 6, 0), "Discharging", 50},  {Local(3, 20, 6, 30), "Discharging", 50},
            {Local(3, 20, 7, 0), "Charging", 50},     {Local(3, 20, 7, 30), "Charging", 60},
            {Local(3, 20, 8, 0), "Idle", 60},         {Local(3, 20, 8, 10), "Idle", 60},
            {Local(3, 20, 8, 20), "Discharging", 60}, {Local(3, 20, 8, 30), "Discharging", 58},
            {Local(3, 20, 8, 40), "Discharging", 56}, {Local(3, 20, 8, 50), "Discharging", 54},
            {Local(3, 20, 9, 30), "Charging", 54},
        };
        for (const Sample& sample : samples) {
            SaveEarlierSample(sample.when, sample.status, 1500, sample.percentage);
        }
    }

    std::unique_ptr<StatisticsPageViewModel> page;
};

TEST(StatisticsPageSharesTest, SharesAreWholePercentsThatAddUpToAHundred)
{
    struct Row {
        double charging, discharging, idle;
        double chargingPer, dischargingPer, idlePer;
    };
    // Idle takes what the other two leave: in 5/5/0.5 each 5 is 47.62 % and shows as 47, so idle
    // gets 100 - 47 - 47 = 6, not its own 4.76. The 669.96 of 1000 is 66.996 % and shows as 67.
    // Three zeros give zeros rather than the result of dividing by a zero total.
    const Row rows[] = {
        {30, 60, 10, 30, 60, 10}, {300, 669.96, 30.04, 30, 67, 3}, {1, 1, 9, 9, 9, 82},
        {5, 5, 0, 0, 0, 0},       {5, 5, 0.5, 47, 47, 6},          {0, 0, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.charging << "/" << row.discharging << "/" << row.idle);
        const auto shares = StatisticsPageViewModel::ClaculateChargingTimePer(row.charging, row.discharging, row.idle);
        EXPECT_EQ(shares.chargingTimePer, row.chargingPer);
        EXPECT_EQ(shares.dischargingTimePer, row.dischargingPer);
        EXPECT_EQ(shares.idleTimePer, row.idlePer);
    }
}

TEST(StatisticsPageDispatcherTest, BeforeTheFirstVisitNoPeriodIsChosen)
{
    StatisticsScene scene;
    const StatisticsPageViewModel& page = *scene.page;
    // Weekly is the initial value, yet no button is highlighted until a visit or a click makes the
    // choice. Until then the count is an empty text, not "0".
    EXPECT_EQ(page.CurrTimeCollection(), TimeCollection::Weekly);
    EXPECT_EQ(scene.ChosenButton(), 0);
    EXPECT_EQ(page.SelectedBGBrush_Menu2(), "Acent_BrushTrans");
    ASSERT_NE(page.BatteryItemsDescByDate(), nullptr);
    EXPECT_TRUE(page.BatteryItemsDescByDate()->empty());
    EXPECT_EQ(page.batteryReportItem(), nullptr);
    EXPECT_EQ(page.TotalPluggedInCount(), "");
    EXPECT_TRUE(page.IsDesktopAdControlVisible());
    EXPECT_FALSE(page.IsMobileAdControlVisible());

    // The device family is static state shared by all pages, so it is changed before the second
    // page is built and after the first one's banners were checked.
    Zandrell::App::CurrDeviceFamily = Zandrell::Models::CurrentDeviceFamily::Mobile;
    const StatisticsPageViewModel mobile(*scene.service, scene.battery, scene.ui, *scene.pool);
    EXPECT_TRUE(mobile.IsMobileAdControlVisible());
    EXPECT_FALSE(mobile.IsDesktopAdControlVisible());
}

TEST(StatisticsPageDispatcherTest, PeriodsChooseSamplesByCalendarDate)
{
    struct Row {
        DateTime now;
        const char* parameter;
        int button;
        std::vector<std::int32_t> dates;
    };
    // Periods go by calendar date, not by elapsed hours. On 20 March Weekly reaches back to 14
    // March 0:00 and leaves out 13 March 23:59, which makes seven dates with today. At 0:00 on 21
    // March it starts on the 15th, so the sample of the 14th drops out.
    const Row rows[] = {
        {Local(3, 20, 10, 0), "1", 1, {20270320, 20270320}},
        // 23:50 yesterday is forty minutes ago, but not today.
        {Local(3, 20, 0, 30), "1", 1, {20270320, 20270320}},
        {Local(3, 20, 10, 0), "2", 2, {20270320, 20270320, 20270319, 20270314}},
        {Local(3, 21, 0, 0), "2", 2, {20270320, 20270320, 20270319}},
        {Local(3, 20, 10, 0), "3", 3, {20270320, 20270320, 20270319, 20270314, 20270313, 20270101}},
        {Local(3, 22, 10, 0), "1", 1, {}},
    };
    StatisticsScene scene;
    for (const DateTime& when : {Local(1, 1, 12, 0), Local(3, 13, 23, 59), Local(3, 14, 0, 0), Local(3, 19, 23, 50),
                                 Local(3, 20, 0, 0), Local(3, 20, 0, 20)}) {
        scene.SaveEarlierSample(when, "Discharging");
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.now.Ticks() << " " << row.parameter);
        scene.clock->SetLocal(row.now);
        scene.Click(Object(row.parameter));
        EXPECT_EQ(scene.ChosenButton(), row.button);
        EXPECT_EQ(scene.ChosenDates(), row.dates);
    }
}

TEST(StatisticsPageDispatcherTest, EachPeriodShowsItsOwnFigures)
{
    struct Row {
        const char* parameter;
        std::size_t samples;
        const char* pluggedIn;
    };
    // Weekly comes twice to cover the way back from a wider period: the figures must shrink from
    // 15 samples and 4 plug-ins to 13 and 3.
    const Row rows[] = {{"1", 11, "2"}, {"2", 13, "3"}, {"3", 15, "4"}, {"2", 13, "3"}};
    StatisticsScene scene;
    scene.SaveHistory();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parameter);
        scene.Click(Object(row.parameter));
        // Do not keep this reference beyond the pass, since the next click gives the page another
        // list.
        const BatteryItemList& chosen = *scene.page->BatteryItemsDescByDate();
        // A wrong list would make both sides of the comparison below wrong in the same way, so its
        // size is first checked against a fixed number.
        ASSERT_EQ(chosen.size(), row.samples);
        const Shown shown = ShownBy(*scene.page);
        EXPECT_EQ(shown, ExpectedFor(chosen, *scene.page));
        EXPECT_EQ(shown.pluggedIn, row.pluggedIn);
        EXPECT_GT(shown.charging, 0);
        EXPECT_GT(shown.discharging, 0);
        EXPECT_GT(shown.idle, 0);
        EXPECT_GT(shown.avgDischarge, 0);
        EXPECT_EQ(shown.chargingPer + shown.dischargingPer + shown.idlePer, 100);
    }
}

TEST(StatisticsPageDispatcherTest, AnEmptyPeriodShowsZeros)
{
    StatisticsScene scene;
    scene.SaveHistory();
    // Overall leaves nonzero figures on the page, so the zeros after the empty choice must have
    // been written by its jobs and cannot be leftovers.
    scene.Click(Object("3"));
    ASSERT_NE(scene.page->TotalPluggedInCount(), "0");
    scene.clock->SetLocal(Local(3, 25, 10, 0));
    scene.Click(Object("1"));
    EXPECT_TRUE(scene.page->BatteryItemsDescByDate()->empty());
    const Shown zeros{0, 0, 0, 0, 0, 0, 0, 0, "0"};
    EXPECT_EQ(ShownBy(*scene.page), zeros);
}

TEST(StatisticsPageDispatcherTest, OnlyTheThreePeriodTextsChooseAPeriod)
{
    struct Row {
        const char* name;
        Object parameter;
        int button; // 0: the Today choice made before stays
    };
    // Parameters are matched as exact texts: "01" and " 1" are ignored though both would parse as
    // 1, and so are an empty object, the number 4 and a boolean.
    const Row rows[] = {
        {"2", Object("2"), 2},
        {"3", Object("3"), 3},
        {"4", Object("4"), 0},
        {"none", Object(), 0},
        {"01", Object("01"), 0},
        {"blank", Object(" 1"), 0},
        {"number 4", Object(std::int32_t{4}), 0},
        {"yes", Object(true), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StatisticsScene scene;
        scene.SaveHistory();
        scene.Click(Object("1"));
        // The pointers are kept to compare identity: an ignored click must leave the very same
        // list and reading, not equal new ones.
        const auto todayList = scene.page->BatteryItemsDescByDate();
        const auto todayReading = scene.page->batteryReportItem();
        // CanExecute is true even for the ignored parameters, so the filtering happens while the
        // command executes.
        EXPECT_TRUE(scene.page->TimePeriodClickCommand().CanExecute(row.parameter));
        scene.Click(row.parameter);
        if (row.button == 0) {
            EXPECT_EQ(scene.ChosenButton(), 1);
            EXPECT_EQ(scene.page->BatteryItemsDescByDate(), todayList);
            EXPECT_EQ(scene.page->batteryReportItem(), todayReading);
            EXPECT_EQ(scene.page->TotalPluggedInCount(), "2");
        } else {
            EXPECT_EQ(scene.ChosenButton(), row.button);
            EXPECT_NE(scene.page->BatteryItemsDescByDate(), todayList);
            EXPECT_NE(scene.page->TotalPluggedInCount(), "2");
        }
    }
}

TEST(StatisticsPageDispatcherTest, ChoosingWeeklyAgainComputesEverythingAgain)
{
    StatisticsScene scene;
    scene.SaveHistory();
    scene.Visit();
    const auto before = scene.page->BatteryItemsDescByDate();
    EXPECT_EQ(scene.page->TotalPluggedInCount(), "3");
    // One more plug-in since; the new choice must see it.
    scene.SaveEarlierSample(Local(3, 20, 9, 40), "Discharging");
    // The history ends with Charging at 9:30, so Discharging at 9:40 and Charging at 9:50 make one
    // more plug-in: 13 + 2 = 15 samples and 3 + 1 = 4 plug-ins.
    scene.SaveEarlierSample(Local(3, 20, 9, 50), "Charging");
    scene.Click(Object("2"));
    EXPECT_NE(scene.page->BatteryItemsDescByDate(), before);
    EXPECT_EQ(before->size(), 13U) << "the earlier choice's list is never changed";
    EXPECT_EQ(scene.page->BatteryItemsDescByDate()->size(), 15U);
    EXPECT_EQ(scene.page->TotalPluggedInCount(), "4");
    EXPECT_EQ(scene.ChosenButton(), 2);
}

TEST(StatisticsPageDispatcherTest, EveryVisitOpensOnWeekly)
{
    StatisticsScene scene;
    scene.SaveHistory();
    scene.Visit();
    EXPECT_EQ(scene.ChosenButton(), 2);
    EXPECT_EQ(scene.page->CurrentDateTime(), MainPageScene::Morning);
    // Today is chosen before leaving to show that the choice is not carried over to the next
    // visit.
    scene.Click(Object("1"));
    EXPECT_EQ(scene.ChosenButton(), 1);
    scene.Leave();
    scene.clock->SetLocal(MainPageScene::Morning.AddMinutes(5));
    scene.Visit();
    EXPECT_EQ(scene.ChosenButton(), 2);
    EXPECT_EQ(scene.page->BatteryItemsDescByDate()->size(), 13U);
    EXPECT_EQ(scene.page->TotalPluggedInCount(), "3");
    EXPECT_EQ(scene.page->CurrTimeCollection(), TimeCollection::Weekly);
    EXPECT_EQ(scene.page->CurrentDateTime(), MainPageScene::Morning.AddMinutes(5));
}

TEST(StatisticsPageDispatcherTest, TheJobsPublishInOrderOnTheUserInterfaceThread)
{
    StatisticsScene scene;
    scene.SaveHistory();
    NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
    scene.Click(Object("3"));
    std::vector<std::string> published;
    for (const std::string& name : log.Names()) {
        // Names that begin with Selected belong to the period buttons and are left out; rfind
        // limited to position 0 is a prefix test.
        if (name.rfind("Selected", 0) != 0) {
            published.push_back(name);
        }
    }
    const std::vector<std::string> expected{
        "AvgDischargeRatePercent", "AvgChargeRatePercent", "TotalPluggedInCount",
        "DischargingTimePer",      "ChargingTimePer",      "IdleTimePer",
        "TotalChargingTime",       "TotalDischargingTime", "TotalIdleTime",
    };
    // Comparing the whole sequence also proves that each figure is announced once and that no
    // further property is, apart from the Selected ones.
    EXPECT_EQ(published, expected);
    EXPECT_TRUE(log.AllOnExpectedThread());
}

// The pool's one thread held until the test lets it go.
class HeldPool {
public:
    explicit HeldPool(Framework::ThreadPool& pool)
    {
        // share() makes the future copyable, so a job that carries it can be copied. If a test
        // ends early, destroying the promise makes the future ready and frees the worker too.
        // Declare this object after the scene: it is then destroyed first, and the scene's
        // draining does not wait forever.
        pool.Post([future = released_.get_future().share()] { future.wait(); });
    }
    // Call this at most once, since a second set_value on the same promise throws.
    void Release() { released_.set_value(); }

private:
    std::promise<void> released_;
};

TEST(StatisticsPageDispatcherTest, JobsOfAnEarlierChoiceDoNotOverwriteTheLaterOne)
{
    StatisticsScene scene;
    scene.SaveHistory();
    HeldPool held(*scene.pool);
    NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
    // Click would wait for jobs that cannot start while the thread is held, so the command is
    // executed directly. Both choices are made before their jobs run.
    scene.OnUi([&] { scene.page->TimePeriodClickCommand().Execute(Object("3")); });
    const auto overallList = scene.page->BatteryItemsDescByDate();
    scene.OnUi([&] { scene.page->TimePeriodClickCommand().Execute(Object("1")); });
    held.Release();
    scene.FinishJobs();
    EXPECT_EQ(overallList->size(), 15U) << "the earlier choice's list is never changed";
    EXPECT_EQ(scene.ChosenButton(), 1);
    EXPECT_EQ(ShownBy(*scene.page), ExpectedFor(*scene.page->BatteryItemsDescByDate(), *scene.page));
    // The Overall jobs run after Today was chosen and must drop their results; had one published,
    // the count would have passed through "4" and been announced twice.
    EXPECT_EQ(scene.page->TotalPluggedInCount(), "2");
    EXPECT_EQ(log.Count("TotalPluggedInCount"), 1U) << "the Overall count was never shown";
}

TEST(StatisticsPageConcurrencyTest, QuickChoicesEndOnTheLastOne)
{
    StatisticsScene scene(4);
    scene.SaveHistory();
    NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
    // Five rounds of eight make forty choices, and the last is Today. Jobs of several choices may
    // overlap on the four threads, so the end state is checked and not the number of
    // notifications, which depends on timing.
    const char* choices[] = {"1", "3", "2", "1", "3", "2", "3", "1"};
    for (int round = 0; round < 5; ++round) {
        for (const char* choice : choices) {
            scene.OnUi([&] { scene.page->TimePeriodClickCommand().Execute(Object(choice)); });
        }
    }
    scene.DrainPool();
    EXPECT_TRUE(log.AllOnExpectedThread());
    EXPECT_EQ(scene.ChosenButton(), 1);
    EXPECT_EQ(ShownBy(*scene.page), ExpectedFor(*scene.page->BatteryItemsDescByDate(), *scene.page));
    EXPECT_EQ(scene.page->TotalPluggedInCount(), "2");
}

} // namespace
