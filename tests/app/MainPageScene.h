#pragma once

#include "app/models/Battery/BatteryItemList.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "framework/async/ThreadPool.h"
#include "framework/navigation/StateDictionary.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "testing/framework/TestDispatcher.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakeClock.h"
#include "testing/platform/FakePowerManager.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace AppTests {

// The main page's view model among fakes: a fresh package root with a samples table, the en-US
// culture, local time in UTC, a clock that stands at a chosen local time, a user-interface thread, a fake battery
// and power manager, and a real battery service. The view model publishes through the test's
// user-interface thread and runs its cycles and jobs on a pool of the scene's own; by default
// that pool has one thread, so jobs run in the order they were started.
class MainPageScene {
public:
    static const Platform::DateTime Morning; // 2027-03-20 10:00 local

    explicit MainPageScene(std::size_t poolThreads = 1);
    ~MainPageScene();
    MainPageScene(const MainPageScene&) = delete;
    MainPageScene& operator=(const MainPageScene&) = delete;

    // A report as the battery gives it (negative rate while discharging).
    static Platform::Power::BatteryReport Report(Platform::Power::BatteryStatus status, std::int32_t rateInMilliwatts,
                                                 std::int32_t remaining = 25000, std::int32_t full = 50000,
                                                 std::int32_t design = 50000);
    void SetPower(Platform::Power::BatteryStatus status, int percent,
                  Platform::TimeSpan remaining = Platform::TimeSpan::MaxValue());

    // One cycle with this reading, started on the pool as a report event would; returns once the
    // cycle and its jobs have ended.
    void RunCycle(const Platform::Power::BatteryReport& report);
    // The navigation callbacks on the user-interface thread, as the navigation service calls
    // them; return once they, and the jobs of a first cycle, have ended.
    void NavigateTo();
    void NavigateAway();
    // Runs the action on the user-interface thread and returns once it has run.
    void OnUi(const std::function<void()>& action);
    // Waits for the jobs started so far (one-thread pool only).
    void FinishJobs();
    // Ends the pool once every cycle and job in it has run; nothing runs cycles afterwards.
    void DrainPool();

    // A sample the service stores as an earlier cycle would have (first in its lists).
    Zandrell::Models::Battery::BatteryItemPtr SaveEarlierSample(const Platform::DateTime& local,
                                                                const std::string& status, std::int32_t rate = 1500,
                                                                double percentage = 50);

    static std::int64_t StoredRows();
    static Platform::Object Raw(std::string_view key);

    TestSupport::TempHome home;

private:
    // Set, and read once, before any thread of the scene starts: the C library then finds the
    // zone unchanged on every later read instead of loading it again, which it does under a lock
    // of its own that the thread sanitizer cannot see.
    TestSupport::ScopedEnvironment timeZone_{"TZ", "UTC"};

public:
    Platform::Globalization::ScopedCultureOverride culture{"en-US"};
    std::shared_ptr<Platform::FakeClock> clock;

private:
    Platform::ScopedClockOverride clockOverride_;

public:
    Framework::TestDispatcher ui;
    std::unique_ptr<Framework::ThreadPool> pool;
    std::shared_ptr<Platform::Power::FakeBattery> battery = std::make_shared<Platform::Power::FakeBattery>();
    std::shared_ptr<Platform::Power::FakePowerManager> power = std::make_shared<Platform::Power::FakePowerManager>();
    std::unique_ptr<Zandrell::Services::BatteryService::BatteryService> service;
    std::unique_ptr<Zandrell::ViewModels::MainPageViewModel> vm;
    Framework::Navigation::StateDictionary state;
};

// The property-changed notifications of one bindable object: names in order, and whether every
// one came on the given thread.
class NotificationLog {
public:
    NotificationLog(Platform::Event<const std::string&>& event, std::thread::id expectedThread);
    ~NotificationLog();
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    std::vector<std::string> Names() const;
    std::size_t Count(const std::string& name) const;
    bool AllOnExpectedThread() const;
    void Clear();

private:
    Platform::Event<const std::string&>& event_;
    Platform::EventToken token_;
    std::thread::id expectedThread_;
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    bool allOnExpectedThread_ = true;
};

} // namespace AppTests
