// One sampling cycle of the main page (MainPageViewModel::StartCalculating with its three jobs)
// against a real battery service and samples file in a fresh package root, after a start that
// loaded 0, 14 days or a year of samples taken one a minute; then its parts alone: storing one
// sample and writing one setting (a cycle writes several).
//
// The cycle runs on a one-thread pool and publishes through a user-interface thread of its own,
// as in tests/app/MainPageScene; an iteration ends when the cycle and its jobs have ended.

#include "app/models/Battery/BatteryItem.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "framework/async/ThreadPool.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "testing/framework/TestDispatcher.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"

#include "bench/SampleRows.h"
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

using Platform::DateTime;
using Platform::Power::BatteryStatus;
using Shared::StringsConstant;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Services::BatteryService::BatteryService;
using Zandrell::ViewModels::MainPageViewModel;

namespace {

std::filesystem::path MakeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrell-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
    }
    return pattern;
}

// User and system time of every thread of the process: the cycle runs on the pool and the
// user-interface thread, which the benchmark's own CPU column does not see.
double ProcessCpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A package root with `rows` samples, a started battery service and the page's view model
// after its first visit; everything goes with it.
class CycleScene {
public:
    explicit CycleScene(std::int64_t rows) : home_(MakeTempFolder()), units_(MakeTempFolder())
    {
        ::setenv("ZANDRELL_HOME", home_.c_str(), 1);
        ::setenv("ZANDRELL_SYSTEMD_USER_DIR", units_.c_str(), 1);
        ::setenv("ZANDRELL_SYSTEMCTL", "/bin/false", 1);
        ui_.Start();
        pool_ = std::make_unique<Framework::ThreadPool>(1);
        // A first start makes the settings and the table (it drops a table it finds without its
        // version); the second, that of the scene, loads the samples.
        OnUi([this] {
            first_ = std::make_unique<BatteryService>(*pool_);
            return first_->Initialize();
        });
        Bench::FillSampleRows(rows);
        service_ = std::make_unique<BatteryService>(*pool_);
        power_->SetBatteryStatus(BatteryStatus::Discharging);
        power_->SetRemainingChargePercent(50);
        power_->SetRemainingDischargeTime(Platform::TimeSpan::FromHours(3));
        battery_->SetReport(Report());
        OnUi([this] { return service_->Initialize(); });
        vm_ = std::make_unique<MainPageViewModel>(*service_, battery_, power_, ui_, *pool_);
        OnUi([this] { return vm_->OnNavigatedToAsync({}, Framework::Navigation::NavigationMode::New, state_); });
        FinishJobs();
    }
    ~CycleScene()
    {
        pool_.reset();
        vm_.reset();
        service_.reset();
        first_.reset();
        ui_.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
        std::filesystem::remove_all(units_, ignored);
    }
    CycleScene(const CycleScene&) = delete;
    CycleScene& operator=(const CycleScene&) = delete;

    static Platform::Power::BatteryReport Report()
    {
        return Platform::Power::BatteryReport(BatteryStatus::Discharging, {50'000, 50'000, 25'000, -7'250});
    }

    // As a report event starts it: on the pool.
    void RunCycle()
    {
        std::optional<Framework::Task<void>> cycle;
        pool_
            ->Run([&] {
                vm_->SetbatteryReportItem(std::make_shared<const Shared::Models::BatteryReportItem>(Report()));
                cycle.emplace(vm_->StartCalculating());
            })
            .Get();
        cycle->Get();
        FinishJobs();
    }

    BatteryService& Service() { return *service_; }
    std::size_t LoadedRows() const { return service_->OverAllBatteryItemsDescByDate().size(); }

private:
    template <class Start>
    void OnUi(Start start)
    {
        std::optional<Framework::Task<void>> task;
        ui_.PostAndWait(Framework::DispatcherPriority::Normal, [&] { task.emplace(start()); });
        task->Get();
    }
    void FinishJobs()
    {
        pool_->Run([] {}).Get();
    }

    std::filesystem::path home_;
    std::filesystem::path units_;
    Framework::TestDispatcher ui_;
    std::unique_ptr<Framework::ThreadPool> pool_;
    std::shared_ptr<Platform::Power::FakeBattery> battery_ = std::make_shared<Platform::Power::FakeBattery>();
    std::shared_ptr<Platform::Power::FakePowerManager> power_ = std::make_shared<Platform::Power::FakePowerManager>();
    std::unique_ptr<BatteryService> first_;
    std::unique_ptr<BatteryService> service_;
    std::unique_ptr<MainPageViewModel> vm_;
    Framework::Navigation::StateDictionary state_;
};

void Cycle(benchmark::State& state)
{
    CycleScene scene(state.range(0));
    state.counters["loaded"] = static_cast<double>(scene.LoadedRows());
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        scene.RunCycle();
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations()));
}

void StoreOneSample(benchmark::State& state)
{
    CycleScene scene(state.range(0));
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        auto item = std::make_shared<BatteryItem>();
        const DateTime now = DateTime::Now();
        item->SetDateTimeStamp(now);
        item->SetDate(StringsConstant::GetDateInInt(now));
        item->SetTime(StringsConstant::GetTimeInInt(now));
        item->SetBatteryStatus("Discharging");
        item->SetPercentage(50);
        scene.Service().Save_BatteryItem_IntoDatabase(item).Get();
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations()));
}

void WriteOneSetting(benchmark::State& state)
{
    CycleScene scene(0);
    double value = 0;
    for (auto _ : state) {
        Shared::ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BatteryCurrentPercentage,
                                                             Platform::Object(value += 1));
    }
}

} // namespace

BENCHMARK(Cycle)->Arg(0)->Arg(20'160)->Arg(500'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StoreOneSample)->Arg(20'160)->Arg(500'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOneSetting)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
