/*
 * Builds and tears down the setting of fakes in which the main page's view model is tested, and
 * records its property notifications. The test thread posts a cycle to the pool, or a navigation
 * callback to the user-interface thread, then blocks until it has ended. The service is built on
 * the pool and the view model on both, which fixes the order of creation and teardown. The
 * notification log is filled by the thread that raises the event and read by the test, hence its
 * lock.
 */
#include "tests/app/MainPageScene.h"
#include "testing/platform/FakeClock.h"

#include "app/App.h"
#include "app/models/Battery/BatteryItem.h"
#include "app/viewmodels/PageTypes.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "tests/framework/AsyncTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <utility>

namespace AppTests {

using Framework::Navigation::NavigationMode;
using Platform::DateTime;
using Shared::StringsConstant;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemPtr;

const DateTime MainPageScene::Morning = DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local);

// The clock, the user-interface thread, the samples table and the device family are all ready
// before the view model is built; a new view model takes its settings card and banner state from
// the family.
MainPageScene::MainPageScene(std::size_t poolThreads)
    : clock(std::make_shared<Platform::FakeClock>()), clockOverride_(clock)
{
    clock->SetLocal(Morning);
    ui.Start();
    pool = std::make_unique<Framework::ThreadPool>(poolThreads);
    service = std::make_unique<Zandrell::Services::BatteryService::BatteryService>(*pool);
    service->batteryDatabase.Initialize();
    Zandrell::App::CurrDeviceFamily = Zandrell::Models::CurrentDeviceFamily::Desktop;
    vm = std::make_unique<Zandrell::ViewModels::MainPageViewModel>(*service, battery, power, ui, *pool);
}

// The pool goes first, while the view model, the service and the user-interface thread still exist
// for the cycles that are finishing. The family is process-wide, so Desktop would otherwise carry
// over into the next test.
MainPageScene::~MainPageScene()
{
    DrainPool();
    vm.reset();
    service.reset();
    ui.Stop();
    Zandrell::App::CurrDeviceFamily = Zandrell::Models::CurrentDeviceFamily::Mobile;
}

Platform::Power::BatteryReport MainPageScene::Report(Platform::Power::BatteryStatus status,
                                                     std::int32_t rateInMilliwatts, std::int32_t remaining,
                                                     std::int32_t full, std::int32_t design)
{
    // Callers pass a positive rate: 1500 becomes -1500 for a discharging report and stays 1500
    // otherwise.
    const std::int32_t signedRate =
        status == Platform::Power::BatteryStatus::Discharging ? -rateInMilliwatts : rateInMilliwatts;
    return Platform::Power::BatteryReport(status, {design, full, remaining, signedRate});
}

void MainPageScene::SetPower(Platform::Power::BatteryStatus status, int percent, Platform::TimeSpan remaining)
{
    power->SetBatteryStatus(status);
    power->SetRemainingChargePercent(percent);
    power->SetRemainingDischargeTime(remaining);
}

void MainPageScene::RunCycle(const Platform::Power::BatteryReport& report)
{
    // The task is made on the pool thread and handed back through this optional. The first wait
    // ends once the cycle has started, the second once it has ended.
    std::optional<Framework::Task<void>> cycle;
    AsyncTests::GetWithin(pool->Run([&] {
        vm->SetbatteryReportItem(std::make_shared<const Shared::Models::BatteryReportItem>(report));
        cycle.emplace(vm->StartCalculating());
    }));
    AsyncTests::GetWithin(*cycle);
    FinishJobs();
}

void MainPageScene::NavigateTo()
{
    AsyncTests::GetWithin(
        AsyncTests::StartOn(ui, [&] { return vm->OnNavigatedToAsync({}, NavigationMode::New, state); }));
    FinishJobs();
}

void MainPageScene::NavigateAway()
{
    Framework::Navigation::NavigatingEventArgs args(NavigationMode::New, Zandrell::ViewModels::PageTypes::StatusPage(),
                                                    {});
    // Starts as true so that the check below shows the view model cleared it; starting from false,
    // the check would pass without any write.
    args.SetCancel(true);
    AsyncTests::GetWithin(AsyncTests::StartOn(ui, [&] { return vm->OnNavigatingFromAsync(args); }));
    EXPECT_FALSE(args.Cancel()) << "leaving the main page is never cancelled";
    AsyncTests::GetWithin(AsyncTests::StartOn(ui, [&] { return vm->OnNavigatedFromAsync(state, false); }));
}

void MainPageScene::OnUi(const std::function<void()>& action)
{
    ui.PostAndWait(Framework::DispatcherPriority::Normal, action);
}

void MainPageScene::FinishJobs()
{
    // On one thread the empty job runs behind the earlier ones, so its end means theirs. With two
    // threads it could overtake a job that is still running.
    AsyncTests::GetWithin(pool->Run([] {}));
}

void MainPageScene::DrainPool()
{
    if (!pool) {
        return;
    }
    // Dropping the pool blocks until its work is over, so a helper thread does it and the wait can
    // be timed.
    auto drained = std::async(std::launch::async, [this] { pool.reset(); });
    if (drained.wait_for(AsyncTests::kGuard) != std::future_status::ready) {
        std::fprintf(stderr, "The pool's cycles and jobs did not end within the guard time\n");
        // Returning would hang, because a future from std::async waits for its thread when it is
        // destroyed.
        std::abort();
    }
}

BatteryItemPtr MainPageScene::SaveEarlierSample(const DateTime& local, const std::string& status, std::int32_t rate,
                                                double percentage)
{
    auto item = std::make_shared<BatteryItem>();
    item->SetDateTimeStamp(local);
    item->SetDate(StringsConstant::GetDateInInt(local));
    item->SetTime(StringsConstant::GetTimeInInt(local));
    // Up to ten neighbouring time numbers share a group: 1005 and 1009 both give 100.
    item->SetTimeRangeGroup(StringsConstant::GetTimeInInt(local) / 10);
    item->SetBatteryStatus(status);
    item->SetDesignCapacityInMilliwattHours(50000);
    item->SetFullChargeCapacityInMilliwattHours(50000);
    item->SetRemainingCapacityInMilliwattHours(static_cast<std::int32_t>(percentage * 500));
    // Stored with the sign it is given, whatever the status; unlike Report, nothing is negated
    // here.
    item->SetChargeRateInMilliwatts(rate);
    item->SetPercentage(percentage);
    AsyncTests::GetWithin(service->Save_BatteryItem_IntoDatabase(item));
    return item;
}

std::int64_t MainPageScene::StoredRows()
{
    SQLite::Database database(StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY);
    return database.execAndGet("SELECT COUNT(*) FROM BatteryItem").getInt64();
}

Platform::Object MainPageScene::Raw(std::string_view key)
{
    return Shared::ApplicationSettingsHelper::ReadSettingsValue(key);
}

NotificationLog::NotificationLog(Platform::Event<const std::string&>& event, std::thread::id expectedThread)
    : event_(event), expectedThread_(expectedThread)
{
    // The handler captures this object's address, so the log must not be copied and must take the
    // handler off before it dies. The event has to outlive the log.
    token_ = event_.Add([this](const std::string& name) {
        std::lock_guard lock(mutex_);
        names_.push_back(name);
        allOnExpectedThread_ = allOnExpectedThread_ && std::this_thread::get_id() == expectedThread_;
    });
}

NotificationLog::~NotificationLog()
{
    event_.Remove(token_);
}

std::vector<std::string> NotificationLog::Names() const
{
    std::lock_guard lock(mutex_);
    return names_;
}

std::size_t NotificationLog::Count(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count(names_.begin(), names_.end(), name));
}

bool NotificationLog::AllOnExpectedThread() const
{
    std::lock_guard lock(mutex_);
    return allOnExpectedThread_;
}

void NotificationLog::Clear()
{
    // Only the names go; a notification seen earlier on a wrong thread still counts in
    // AllOnExpectedThread.
    std::lock_guard lock(mutex_);
    names_.clear();
}

} // namespace AppTests
