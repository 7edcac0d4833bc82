/*
 * Drives the main page's view model through battery cycles in a scene whose clock, battery and
 * power state the tests set, and checks what gets stored, published and written to the settings. A
 * cycle comes from the first visit, from a report while the page is subscribed, or from the
 * scene's RunCycle. It turns the reading into a sample for the service's and the page's lists and
 * for the database, then publishes values, sends the animation message and starts the tile job. A
 * refused reading stores nothing; a failed database add leaves the sample in the lists but ends
 * the cycle there.
 */
#include "app/messages/ChargingDischargingAnimationMessage.h"
#include "app/models/Battery/BatteryItem.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "framework/mvvm/Messenger.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/notifications/BadgeUpdateManager.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/models/LiveTileConfig.h"
#include "tests/app/MainPageScene.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using AppTests::MainPageScene;
using AppTests::NotificationLog;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Object;
using Platform::TimeSpan;
using Platform::Power::BatteryReport;
using Shared::StringsConstant;
using Status = Platform::Power::BatteryStatus;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Models::Battery::BatteryItemPtr;
using Zandrell::Services::SettingsServices::SettingsService;

// Fixed to March 2027 in local time, the month of the scene's clock, which starts on the 20th at
// 10:00. Day 20 with an hour before 10 is thus this morning, and day 19 is yesterday.
DateTime At(int day, int hour, int minute, int second = 0)
{
    return DateTime(2027, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

// Counts the main page's messages with what the test wants to know at that moment.
class MessageProbe {
public:
    explicit MessageProbe(std::function<void()> onMessage = {}) : onMessage_(std::move(onMessage))
    {
        Framework::Mvvm::Messenger::Default().Register<Zandrell::Messages::ChargingDischargingAnimationMessage>(
            this, [this](const Zandrell::Messages::ChargingDischargingAnimationMessage&) {
                {
                    // The lock covers only the counters and is released before the callback runs.
                    // The callback can therefore call Count() or Threads() on this probe without
                    // blocking on a mutex its own thread holds, and it finds the current message
                    // already counted.
                    std::lock_guard lock(mutex_);
                    ++count_;
                    threads_.push_back(std::this_thread::get_id());
                }
                if (onMessage_) {
                    onMessage_();
                }
            });
    }
    // The handler holds this object's address, so it must be gone from the messenger before the
    // members are destroyed.
    ~MessageProbe() { Framework::Mvvm::Messenger::Default().Unregister(this); }
    MessageProbe(const MessageProbe&) = delete;
    MessageProbe& operator=(const MessageProbe&) = delete;

    std::size_t Count() const
    {
        std::lock_guard lock(mutex_);
        return count_;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::function<void()> onMessage_;
    mutable std::mutex mutex_;
    std::size_t count_ = 0;
    std::vector<std::thread::id> threads_;
};

// ---- Which readings are stored ----

struct StoreCase {
    const char* name;
    BatteryReport report;
    Status powerStatus;
    TimeSpan powerRemaining;
    bool stored;
};

TEST(MainPageCycleTest, StoresOnlyReadingsWithARateAndAnEstimate)
{
    const TimeSpan twoHours = TimeSpan::FromMinutes(120);
    // The rate matters only while charging or discharging: idle at 0 mW is stored. The estimate
    // matters only for a discharging reading: charging with the maximum value is stored. The limit
    // on the estimate is tried from both sides, 1000 days 23 hours being stored and 1001 days
    // refused.
    const StoreCase cases[] = {
        {"charging at 0 mW", MainPageScene::Report(Status::Charging, 0, 20000), Status::Charging, TimeSpan::MaxValue(),
         false},
        {"discharging at 0 mW", MainPageScene::Report(Status::Discharging, 0, 20000), Status::Discharging, twoHours,
         false},
        {"discharging, 1001 days left", MainPageScene::Report(Status::Discharging, 1500, 20000), Status::Discharging,
         TimeSpan::FromDays(1001), false},
        {"discharging, no estimate", MainPageScene::Report(Status::Discharging, 1500, 20000), Status::Discharging,
         TimeSpan::MaxValue(), false},
        // The reading's status decides, not the power manager's.
        {"reading discharging, power manager idle, 1001 days left",
         MainPageScene::Report(Status::Discharging, 1500, 20000), Status::Idle, TimeSpan::FromDays(1001), false},
        {"reading charging, power manager discharging, 1001 days left",
         MainPageScene::Report(Status::Charging, 1500, 20000), Status::Discharging, TimeSpan::FromDays(1001), true},
        {"unreadable while charging", BatteryReport::Unreadable(Status::Charging), Status::Charging,
         TimeSpan::MaxValue(), false},
        {"discharging, 1000 days 23 hours left", MainPageScene::Report(Status::Discharging, 1500, 20000),
         Status::Discharging, TimeSpan::FromDays(1000) + TimeSpan::FromHours(23), true},
        {"charging at 1500 mW", MainPageScene::Report(Status::Charging, 1500, 20000), Status::Charging,
         TimeSpan::MaxValue(), true},
        {"idle at 0 mW", MainPageScene::Report(Status::Idle, 0, 20000), Status::Idle, TimeSpan::MaxValue(), true},
        {"no battery", BatteryReport(), Status::NotPresent, TimeSpan::MaxValue(), true},
        {"unreadable while idle", BatteryReport::Unreadable(Status::Idle), Status::Idle, TimeSpan::MaxValue(), true},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case starts with one good cycle, so that a refused reading has
        // stored rows, lists and published values it could wrongly change. That cycle publishes 57
        // from the power manager, while its reading gives 28000 of 50000 mWh, or 56 percent.
        MainPageScene scene;
        scene.SetPower(Status::Charging, 57);
        scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 28000));
        // Values the cycle would hardly compute itself: if a refused reading recalculated the
        // averages or the time since the last charge, the checks at the end would see them
        // replaced.
        scene.OnUi([&] {
            scene.vm->SetAvgChargeRatePercent(3.5);
            scene.vm->SetAvgDischargeRatePercent(7.25);
            scene.vm->SetTimeSinceLastCharge(42);
        });
        const auto today = scene.vm->TodayBatteryItems();
        const BatteryItemList before = scene.vm->BatteryItemsDescByDate();
        // Attached after the values above are set, so the log holds only the changes made by the
        // cycle under test.
        NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());

        scene.clock->Advance(TimeSpan::FromMinutes(5));
        scene.SetPower(c.powerStatus, 40, c.powerRemaining);
        scene.RunCycle(c.report);

        const BatteryItemList after = scene.vm->BatteryItemsDescByDate();
        if (c.stored) {
            EXPECT_EQ(MainPageScene::StoredRows(), 2);
            ASSERT_EQ(after.size(), 2u);
            // The stored sample carries the reading's status, while the page shows the power
            // manager's. In the case of a charging reading with a discharging power manager the
            // two names differ.
            EXPECT_EQ(after[0]->BatteryStatus(), Platform::Power::BatteryStatusName(c.report.Status()));
            EXPECT_EQ(scene.vm->BatteryStatusStr(), Platform::Power::BatteryStatusName(c.powerStatus));
            EXPECT_EQ(scene.vm->BatteryPercent(), 40);
            continue;
        }
        EXPECT_EQ(MainPageScene::StoredRows(), 1);
        EXPECT_EQ(after, before);
        EXPECT_EQ(scene.vm->OverAllBatteryItemsDescByDate().size(), 1u);
        // Still the first cycle's 56; the refused reading's 20000 of 50000 mWh would have given
        // 40.
        EXPECT_EQ(MainPageScene::Raw(StringsConstant::BatteryCurrentPercentage), Object(56.0));
        // A refused reading publishes exactly these three changes, in this order, which put the
        // page into its waiting state. The percentage, icon, brush and averages keep the values of
        // the last stored cycle.
        EXPECT_EQ(log.Names(),
                  (std::vector<std::string>{"BatteryStatusStr", "ChargeRatePercent", "RemainingTimeInMinutes"}));
        EXPECT_TRUE(log.AllOnExpectedThread());
        EXPECT_EQ(scene.vm->BatteryStatusStr(), "...");
        EXPECT_EQ(scene.vm->ChargeRatePercent(), 0);
        EXPECT_EQ(scene.vm->RemainingTimeInMinutes(), 0);
        // The power manager already says 40 here, so 57 proves that the percentage was not
        // refreshed.
        EXPECT_EQ(scene.vm->BatteryPercent(), 57);
        EXPECT_EQ(scene.vm->BatteryIconText(), ":|");
        EXPECT_EQ(scene.vm->BattCurrPerBrush(), "BrushBatteryLevel2");
        EXPECT_EQ(scene.vm->BatteryPhyPercent(), 100);
        EXPECT_EQ(scene.vm->TodayBatteryItems(), today);
        EXPECT_EQ(scene.vm->AvgChargeRatePercent(), 3.5);
        EXPECT_EQ(scene.vm->AvgDischargeRatePercent(), 7.25);
        EXPECT_EQ(scene.vm->TimeSinceLastCharge(), 42);
    }
}

// ---- The sample ----

struct SlotCase {
    DateTime local;
    std::int32_t date;
    std::int32_t time;
    std::int32_t slot;
};

TEST(MainPageCycleTest, BuildsTheSampleFromTheReadingAndTheClock)
{
    const SlotCase cases[] = {
        {At(20, 23, 59, 30), 20270320, 1439, 143},
        {At(21, 0, 9, 59), 20270321, 9, 0},
        {At(20, 13, 7, 30), 20270320, 787, 78},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.time);
        MainPageScene scene;
        scene.clock->SetLocal(c.local);
        scene.SetPower(Status::Discharging, 86, TimeSpan::FromMinutes(95));
        // Remaining, full charge and design capacity are all different, so a mix-up between them
        // shows in the checks below.
        scene.RunCycle(MainPageScene::Report(Status::Discharging, 1500, 4321, 5000, 5200));

        const BatteryItemList page = scene.vm->BatteryItemsDescByDate();
        ASSERT_EQ(page.size(), 1u);
        const BatteryItemPtr& sample = page[0];
        EXPECT_EQ(sample->DateTimeStamp(), c.local);
        EXPECT_EQ(sample->Date(), c.date);
        EXPECT_EQ(sample->Time(), c.time);
        EXPECT_EQ(sample->TimeRangeGroup(), c.slot);
        EXPECT_EQ(sample->BatteryStatus(), "Discharging");
        EXPECT_EQ(sample->DesignCapacityInMilliwattHours(), 5200);
        EXPECT_EQ(sample->FullChargeCapacityInMilliwattHours(), 5000);
        EXPECT_EQ(sample->RemainingCapacityInMilliwattHours(), 4321);
        EXPECT_EQ(sample->ChargeRateInMilliwatts(), 1500);
        // 4321 of the full charge capacity 5000, not of the design capacity 5200, and with two
        // decimals where the power manager says only 86.
        EXPECT_EQ(sample->Percentage(), 86.42);
        // The same sample heads every list; the database gave it its identity.
        EXPECT_EQ(scene.vm->OverAllBatteryItemsDescByDate(), page);
        EXPECT_EQ(scene.service->BatteryItemsDescByDate(), page);
        EXPECT_EQ(scene.service->OverAllBatteryItemsDescByDate(), page);
        EXPECT_GT(sample->Id(), 0);
        // Read back from the database rather than from a list, to show that the stamp, time, slot
        // and rate survive being stored.
        const BatteryItemList stored = AsyncTests::GetWithin(scene.service->batteryDatabase.LoadBatteryItems());
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]->DateTimeStamp(), c.local);
        EXPECT_EQ(stored[0]->Time(), c.time);
        EXPECT_EQ(stored[0]->TimeRangeGroup(), c.slot);
        EXPECT_EQ(stored[0]->ChargeRateInMilliwatts(), 1500);
    }
}

TEST(MainPageCycleTest, TwoReportsInOneMinuteStoreTwoSamples)
{
    MainPageScene scene;
    scene.SetPower(Status::Charging, 50);
    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 25000));
    // The clock starts on a full minute, so 20 seconds later date, time and slot are still equal.
    // Neither the lists nor the table may treat such samples as one.
    scene.clock->Advance(TimeSpan::FromSeconds(20));
    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 25100));

    EXPECT_EQ(MainPageScene::StoredRows(), 2);
    const BatteryItemList page = scene.vm->BatteryItemsDescByDate();
    ASSERT_EQ(page.size(), 2u);
    EXPECT_NE(page[0], page[1]);
    // 25100 of 50000 mWh is 50.2 percent, against 50 for the first report.
    EXPECT_EQ(page[0]->Percentage(), 50.2) << "newest first";
    EXPECT_EQ(page[0]->Date(), page[1]->Date());
    EXPECT_EQ(page[0]->Time(), page[1]->Time());
    EXPECT_EQ(page[0]->TimeRangeGroup(), page[1]->TimeRangeGroup());
}

// ---- Navigation and subscription ----

TEST(MainPageCycleTest, FirstVisitRunsOneCycleBeforeSubscribing)
{
    MainPageScene scene;
    const BatteryItemPtr earlier = scene.SaveEarlierSample(At(20, 8, 0), "Charging");
    const BatteryItemPtr later = scene.SaveEarlierSample(At(20, 9, 0), "Charging");
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    std::vector<std::size_t> subscribedDuringCycle;
    // Looks at the subscriber count while the first cycle is sending its message, the one moment
    // that shows whether the subscription came before or after that cycle.
    MessageProbe probe([&] { subscribedDuringCycle.push_back(scene.battery->ReportUpdated().Count()); });
    ASSERT_FALSE(scene.vm->IsMainPageViewStart());

    scene.NavigateTo();

    EXPECT_TRUE(scene.vm->IsMainPageViewStart());
    // One element with the value 0: a single message was sent, and nobody was subscribed at that
    // time. A subscription made earlier could let a report start a second cycle beside the first
    // one.
    EXPECT_EQ(subscribedDuringCycle, std::vector<std::size_t>{0});
    EXPECT_EQ(probe.Threads(), std::vector<std::thread::id>{scene.ui.ThreadId()});
    EXPECT_EQ(scene.battery->ReportUpdated().Count(), 1u);
    // Two samples saved beforehand and one from the visit's own cycle.
    EXPECT_EQ(MainPageScene::StoredRows(), 3);
    const BatteryItemList page = scene.vm->BatteryItemsDescByDate();
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0]->Percentage(), 60);
    EXPECT_EQ(page[1], later);
    EXPECT_EQ(page[2], earlier);
    EXPECT_EQ(scene.vm->OverAllBatteryItemsDescByDate(), page);
    ASSERT_NE(scene.vm->batteryReportItem(), nullptr);
    EXPECT_EQ(scene.vm->batteryReportItem()->BatteryPercent(), 60);
}

TEST(MainPageCycleTest, LaterVisitsCopyTheListsAndSubscribeOnceWithoutACycle)
{
    MainPageScene scene;
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    scene.NavigateTo();
    scene.NavigateAway();
    EXPECT_EQ(scene.battery->ReportUpdated().Count(), 0u);
    // Not subscribed: this starts nothing.
    scene.battery->RaiseReportUpdated();
    // Stamped one minute after the first visit's sample, so it belongs at the head of the list. It
    // goes in through the service while the page is away, and the page can only get it by copying
    // the service's lists on return.
    const BatteryItemPtr meanwhile = scene.SaveEarlierSample(At(20, 10, 1), "Charging");

    scene.NavigateTo();
    // The first visit's row and the one just saved; neither the report raised while away nor the
    // second visit has added another.
    EXPECT_EQ(MainPageScene::StoredRows(), 2);
    EXPECT_EQ(scene.vm->BatteryItemsDescByDate(), scene.service->BatteryItemsDescByDate());
    EXPECT_EQ(scene.vm->OverAllBatteryItemsDescByDate(), scene.service->OverAllBatteryItemsDescByDate());
    EXPECT_EQ(scene.vm->BatteryItemsDescByDate()[0], meanwhile);
    // Entering again without leaving must not add a second handler, or the next report would run
    // two cycles and store two rows.
    scene.NavigateTo();
    EXPECT_EQ(scene.battery->ReportUpdated().Count(), 1u);

    scene.battery->RaiseReportUpdated();
    scene.DrainPool();
    EXPECT_EQ(MainPageScene::StoredRows(), 3) << "one cycle for the one report while subscribed";
    EXPECT_EQ(scene.vm->BatteryItemsDescByDate().size(), 3u);
}

// ---- Today's list ----

enum class Step { FirstVisit, Stored, Skipped, Revisit };

TEST(MainPageCycleTest, RebuildsTodaysListOnTheFirstAndEveryThirdStoredCycle)
{
    struct Row {
        Step step;
        bool rebuilds;
    };
    // Only stored cycles move the count; skipped readings and revisits leave it alone. The stored
    // rows here are cycles 1 to 7, and the rebuilds fall on 1, 4 and 7, when today's list holds 1,
    // 4 and 7 samples.
    const Row rows[] = {
        {Step::FirstVisit, true}, {Step::Stored, false}, {Step::Skipped, false}, {Step::Revisit, false},
        {Step::Stored, false},    {Step::Stored, true},  {Step::Stored, false},  {Step::Skipped, false},
        {Step::Stored, false},    {Step::Stored, true},
    };
    MainPageScene scene;
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    std::size_t stored = 0;
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(index++);
        const auto before = scene.vm->TodayBatteryItems();
        scene.clock->Advance(TimeSpan::FromMinutes(1));
        switch (row.step) {
        case Step::FirstVisit:
            scene.NavigateTo();
            ++stored;
            break;
        case Step::Stored:
            scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 30000));
            ++stored;
            break;
        case Step::Skipped:
            scene.RunCycle(MainPageScene::Report(Status::Charging, 0, 30000));
            break;
        case Step::Revisit:
            scene.NavigateAway();
            scene.NavigateTo();
            break;
        }
        const auto after = scene.vm->TodayBatteryItems();
        // Compares the list objects, not their contents: a rebuild puts a new list in place, and
        // between rebuilds the page keeps the very same one although newer samples exist.
        EXPECT_EQ(after != before, row.rebuilds);
        ASSERT_NE(after, nullptr);
        if (row.rebuilds) {
            EXPECT_EQ(after->size(), stored);
        }
    }
}

TEST(MainPageCycleTest, TodaysListHoldsTodaysSamplesOldestFirst)
{
    MainPageScene scene;
    // Yesterday evening's sample must be left out, which is why three of the four samples are
    // expected below.
    scene.SaveEarlierSample(At(19, 22, 0), "Charging");
    const BatteryItemPtr eight = scene.SaveEarlierSample(At(20, 8, 0), "Charging");
    const BatteryItemPtr nine = scene.SaveEarlierSample(At(20, 9, 0), "Charging");
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);

    scene.NavigateTo();

    const auto today = scene.vm->TodayBatteryItems();
    ASSERT_NE(today, nullptr);
    ASSERT_EQ(today->size(), 3u);
    EXPECT_EQ((*today)[0], eight);
    EXPECT_EQ((*today)[1], nine);
    // Today's list runs opposite to the page's list, so the newest sample is last here and first
    // there.
    EXPECT_EQ((*today)[2], scene.vm->BatteryItemsDescByDate()[0]) << "the rebuilding cycle's own sample, last";
}

// ---- Failures ----

TEST(MainPageCycleTest, AFailedDatabaseAddKeepsTheSampleAndEndsTheCycle)
{
    MainPageScene scene;
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    scene.NavigateTo();
    const auto today = scene.vm->TodayBatteryItems();
    // These stamps are taken before the clock moves on five minutes; a failed cycle that still
    // wrote them would leave a different time.
    const Object stamp = MainPageScene::Raw(StringsConstant::BGTask_PrevTaskRunTimeStamp);
    const Object sinceStamp = MainPageScene::Raw(StringsConstant::TimeSinceLastChargeDateTimeStamp);
    // Clears the name the first visit's tile job wrote. If the key holds anything after the failed
    // cycle, a tile job has run.
    static_cast<void>(Shared::ApplicationSettingsHelper::ReadResetSettingsValue(StringsConstant::CurrentLiveTile));

    // Without its table the database cannot add the row, so the next cycle fails at that step.
    scene.service->batteryDatabase.Drop();
    scene.clock->Advance(TimeSpan::FromMinutes(5));
    scene.SetPower(Status::Discharging, 40, TimeSpan::FromMinutes(120));
    // Created after the first visit, so that visit's message is not counted.
    MessageProbe probe;
    {
        NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());
        scene.RunCycle(MainPageScene::Report(Status::Discharging, 2000, 20000));
        EXPECT_TRUE(log.Names().empty()) << "nothing of the failed cycle is published";
    }

    const BatteryItemList page = scene.vm->BatteryItemsDescByDate();
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]->Percentage(), 40);
    EXPECT_EQ(scene.vm->OverAllBatteryItemsDescByDate()[0], page[0]);
    EXPECT_EQ(scene.service->BatteryItemsDescByDate()[0], page[0]);
    EXPECT_EQ(scene.service->OverAllBatteryItemsDescByDate()[0], page[0]);
    // The reading's percentage, 20000 of 50000 mWh, is written even though the add fails, while
    // the keys checked next still hold the first visit's values.
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::BatteryCurrentPercentage), Object(40.0));
    EXPECT_EQ(probe.Count(), 0u);
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::BGTask_PrevTaskRunTimeStamp), stamp);
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::BGTask_PrevTaskRunBatPercent), Object(60.0));
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::TimeSinceLastChargeDateTimeStamp), sinceStamp);
    EXPECT_TRUE(MainPageScene::Raw(StringsConstant::CurrentLiveTile).IsEmpty()) << "no tile job";

    // The next report runs a normal cycle, and the failed one did not count towards the rebuild.
    scene.service->batteryDatabase.Initialize();
    scene.RunCycle(MainPageScene::Report(Status::Discharging, 2000, 19900));
    EXPECT_EQ(MainPageScene::StoredRows(), 1);
    EXPECT_EQ(scene.vm->BatteryStatusStr(), "Discharging");
    EXPECT_EQ(probe.Count(), 1u);
    // The first visit was counted cycle 1, so the rebuild is due at cycle 4. Had the failed cycle
    // counted, the list would already have changed one report earlier, at the check for the third.
    EXPECT_EQ(scene.vm->TodayBatteryItems(), today) << "second counted cycle";
    scene.RunCycle(MainPageScene::Report(Status::Discharging, 2000, 19800));
    EXPECT_EQ(scene.vm->TodayBatteryItems(), today) << "third counted cycle";
    scene.RunCycle(MainPageScene::Report(Status::Discharging, 2000, 19700));
    EXPECT_NE(scene.vm->TodayBatteryItems(), today) << "fourth counted cycle";
}

TEST(MainPageCycleTest, AFailedFirstCycleStillSubscribes)
{
    MainPageScene scene;
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    // Dropped before the visit, so that the very first cycle fails. The page must subscribe all
    // the same, or no later report could ever bring it up to date.
    scene.service->batteryDatabase.Drop();

    scene.NavigateTo();

    EXPECT_TRUE(scene.vm->IsMainPageViewStart());
    EXPECT_EQ(scene.battery->ReportUpdated().Count(), 1u);
    EXPECT_EQ(scene.vm->BatteryItemsDescByDate().size(), 1u);
    EXPECT_EQ(scene.vm->BatteryStatusStr(), "") << "nothing published";
}

// ---- Raw keys and jobs ----

struct RawKey {
    std::string_view key;
    Object value;
};

void ExpectRawKeys(const std::vector<RawKey>& keys)
{
    for (const RawKey& k : keys) {
        // Adds the key's name to a failure, since the comparison below is the same line for the
        // whole table.
        SCOPED_TRACE(std::string(k.key));
        EXPECT_EQ(MainPageScene::Raw(k.key), k.value);
    }
}

TEST(MainPageCycleTest, WritesTheRawKeysWithTheirKinds)
{
    MainPageScene scene;
    scene.SaveEarlierSample(At(20, 9, 30), "Charging");
    SettingsService::Instance().SetAppLiveTile(Shared::Models::LiveTileConfig::smilyWithColor);
    scene.battery->SetReport(MainPageScene::Report(Status::Discharging, 1500, 28600));
    scene.SetPower(Status::Discharging, 57, TimeSpan::FromMinutes(95));
    scene.NavigateTo();
    // Two percentages are written: 57.2 is the reading's, 28600 of 50000 mWh, and 57.0 is the
    // power manager's. The charging sample of 9:30 lies 30 minutes before the clock's 10:00.
    ExpectRawKeys({
        {StringsConstant::BatteryCurrentPercentage, Object(57.2)},
        {StringsConstant::BGTask_PrevTaskRunTimeStamp, Object("3/20/2027 10:00:00 AM")},
        {StringsConstant::BGTask_PrevTaskRunBatPercent, Object(57.0)},
        {StringsConstant::TimeSinceLastChargeInMinutes, Object(30.0)},
        {StringsConstant::TimeSinceLastChargeDateTimeStamp, Object("3/20/2027 10:00:00 AM")},
        {StringsConstant::CurrentLiveTile, Object("smilyWithColor")},
    });
    EXPECT_EQ(scene.vm->TimeSinceLastCharge(), 30);

    scene.clock->Advance(TimeSpan::FromMinutes(10));
    scene.SetPower(Status::Discharging, 56, TimeSpan::FromMinutes(90));
    scene.RunCycle(MainPageScene::Report(Status::Discharging, 1500, 28000));
    // Ten minutes later the stamps move to 10:10 and the time since the charge grows to 40,
    // because the new samples are discharging and 9:30 remains the last charge.
    ExpectRawKeys({
        {StringsConstant::BatteryCurrentPercentage, Object(56.0)},
        {StringsConstant::BGTask_PrevTaskRunTimeStamp, Object("3/20/2027 10:10:00 AM")},
        {StringsConstant::BGTask_PrevTaskRunBatPercent, Object(56.0)},
        {StringsConstant::TimeSinceLastChargeInMinutes, Object(40.0)},
        {StringsConstant::TimeSinceLastChargeDateTimeStamp, Object("3/20/2027 10:10:00 AM")},
    });
}

// The time since the last charge looks at the page's seven-day list only: a charge older than
// that, still in the overall list, does not count.
TEST(MainPageCycleTest, TimeSinceLastChargeLooksOnlyAtTheLastSevenDays)
{
    MainPageScene scene;
    scene.SaveEarlierSample(At(10, 10, 0), "Charging");
    scene.SaveEarlierSample(At(18, 10, 0), "Discharging");
    scene.SaveEarlierSample(At(19, 10, 0), "Discharging");
    // A start with those rows stored: the charge ten days ago is loaded, but only into the
    // overall list.
    Shared::ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion, Object(std::int32_t{7}));
    // The view model was built on a reference to the service, so it goes first; replacing the
    // service under it would leave that reference dangling.
    scene.vm.reset();
    scene.service = std::make_unique<Zandrell::Services::BatteryService::BatteryService>(*scene.pool);
    scene.vm = std::make_unique<Zandrell::ViewModels::MainPageViewModel>(*scene.service, scene.battery, scene.power,
                                                                         scene.ui, *scene.pool);
    AsyncTests::GetWithin(AsyncTests::StartOn(scene.ui, [&] { return scene.service->Initialize(); }));
    // Confirms the starting point: three samples overall, but only those of the 18th and 19th in
    // the seven-day list.
    ASSERT_EQ(scene.service->OverAllBatteryItemsDescByDate().size(), 3u);
    ASSERT_EQ(scene.service->BatteryItemsDescByDate().size(), 2u);

    scene.battery->SetReport(MainPageScene::Report(Status::Discharging, 1500, 28600));
    scene.SetPower(Status::Discharging, 57, TimeSpan::FromMinutes(95));
    scene.NavigateTo();
    // From the earliest of the week's samples, two days before this morning.
    EXPECT_EQ(scene.vm->TimeSinceLastCharge(), 2 * 24 * 60);
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::TimeSinceLastChargeInMinutes), Object(2.0 * 24 * 60));
}

std::string BadgeText()
{
    const std::filesystem::path file =
        Platform::Notifications::BadgeUpdateManager::CreateBadgeUpdaterForApplication().File();
    // If there is no badge file the stream does not open, nothing is copied and the result is an
    // empty string, which is what the test with badges off expects.
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MainPageCycleTest, TheTileJobShowsThePublishedValues)
{
    // The pass with the badge on runs first, so a badge left over from it would show up in the
    // second pass.
    for (const bool badgeOn : {true, false}) {
        SCOPED_TRACE(badgeOn);
        MainPageScene scene;
        SettingsService::Instance().SetSS_IsBadgeNotificationOn(badgeOn);
        scene.SetPower(Status::Charging, 57);
        scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 28000));
        EXPECT_EQ(MainPageScene::Raw(StringsConstant::CurrentLiveTile), Object("basic"));
        if (badgeOn) {
            // The badge shows the published 57 from the power manager, not the 56 percent of the
            // reading's 28000 of 50000 mWh.
            EXPECT_NE(BadgeText().find("value=\"57\""), std::string::npos) << BadgeText();
        } else {
            EXPECT_EQ(BadgeText(), "");
        }
    }
}

TEST(MainPageCycleTest, UpdateLiveTileBeforeAnyCycleShowsTheFirstValues)
{
    MainPageScene scene;
    scene.vm->UpdateLiveTile();
    // The tile is updated by a job, so the test waits for it before reading the key and the badge
    // file. With no cycle run yet, the percentage shown is the initial 0.
    scene.FinishJobs();
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::CurrentLiveTile), Object("basic"));
    EXPECT_NE(BadgeText().find("value=\"0\""), std::string::npos) << BadgeText();
}

TEST(MainPageCycleTest, AveragesComeFromTodaysSamplesAndTheLatestReading)
{
    MainPageScene scene;
    // Yesterday's rate is large on purpose: if it were included, the mean would be (10000 + 1000 +
    // 2000) / 3, about 4333 mW instead of 1500.
    scene.SaveEarlierSample(At(19, 9, 0), "Charging", 10000);
    scene.SaveEarlierSample(At(20, 9, 0), "Charging", 1000);
    scene.SaveEarlierSample(At(20, 9, 10), "Charging", 2000);
    scene.SaveEarlierSample(At(20, 10, 0), "Discharging", 1500, 54);
    scene.SaveEarlierSample(At(20, 10, 10), "Discharging", 1500, 52);
    scene.SaveEarlierSample(At(20, 10, 20), "Discharging", 1500, 50);
    // Puts the clock after the saved samples, so that the cycle's own reading, 24000 of 50000 mWh
    // or 48 percent, continues the series 54, 52, 50 at the same ten-minute step.
    scene.clock->SetLocal(At(20, 10, 30));
    scene.battery->SetReport(MainPageScene::Report(Status::Discharging, 1500, 24000));
    scene.SetPower(Status::Discharging, 48, TimeSpan::FromMinutes(120));

    scene.NavigateTo();

    // Mean of today's charging rates 1500 mW of 50000 mWh; discharging 2 points per 10 minutes.
    EXPECT_EQ(scene.vm->AvgChargeRatePercent(), 3);
    EXPECT_EQ(scene.vm->AvgDischargeRatePercent(), 12);
}

} // namespace
