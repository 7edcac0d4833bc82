// What one background run spends its time on, phase by phase, in one process (no start-up):
// the settings snapshot and reading records, the tile and badge, the alerts, the append, and
// the whole run. A fake battery charging at 99.8 % makes the full-charge toast fire each run.
// There is no session bus unless the caller provides one.

#include "platform/power/Battery.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/PowerManager.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/models/BG_BatteryInfoData.h"
#include "shared/models/BG_BatterySettings.h"
#include "shared/services/BackgroundTaskService.h"
#include "shared/services/NotificationService.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Shared::Models::BatteryReportItem;
using Shared::Models::BG_BatteryInfoData;
using Shared::Models::BG_BatterySettings;

namespace {

const BatteryReport Charging(BatteryStatus::Charging, {50000, 50000, 49900, 3000});

// A fresh package root with a fake battery for one benchmark.
class Scene {
public:
    Scene()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrell-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
        }
        home_ = pattern;
        ::setenv("ZANDRELL_HOME", pattern.c_str(), 1);
        Platform::Power::Battery::OverrideAggregateBattery(std::make_shared<Platform::Power::FakeBattery>(Charging));
        Platform::Power::PowerManager::OverrideCurrent(std::make_shared<Platform::Power::FakePowerManager>());
        // The steady state: the store and the folders exist, as after the first run.
        Shared::Services::BackgroundTaskService::InitBackgroundTask(Shared::Services::NotificationPriority::High);
    }
    ~Scene()
    {
        Platform::Power::Battery::OverrideAggregateBattery(nullptr);
        Platform::Power::PowerManager::OverrideCurrent(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    std::filesystem::path home_;
};

void SettingsRead(benchmark::State& state)
{
    const Scene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Shared::ApplicationSettingsHelper::ReadSettingsValue("BatteryCurrentPercentage"));
    }
}
BENCHMARK(SettingsRead);

void SettingsWrite(benchmark::State& state)
{
    const Scene scene;
    for (auto _ : state) {
        Shared::ApplicationSettingsHelper::SaveSettingsValue("BatteryCurrentPercentage", 99.8);
    }
}
BENCHMARK(SettingsWrite);

void InfoDataRecord(benchmark::State& state)
{
    const Scene scene;
    const BatteryReportItem reading(Charging);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BG_BatteryInfoData(reading));
    }
}
BENCHMARK(InfoDataRecord);

void SettingsSnapshot(benchmark::State& state)
{
    const Scene scene;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BG_BatterySettings());
    }
}
BENCHMARK(SettingsSnapshot);

// A step that takes the run's two records, as made once by the run before it.
template <class Step>
void RecordsStep(benchmark::State& state, Step step)
{
    const Scene scene;
    const BG_BatteryInfoData data{BatteryReportItem(Charging)};
    const BG_BatterySettings settings;
    for (auto _ : state) {
        step(data, settings);
    }
}

void TileAndBadge(benchmark::State& state)
{
    RecordsStep(state, &Shared::Services::BackgroundTaskService::InitLiveTile);
}
BENCHMARK(TileAndBadge);

void AlertsWithOneToast(benchmark::State& state)
{
    RecordsStep(state, [](const BG_BatteryInfoData& data, const BG_BatterySettings& settings) {
        Shared::Services::NotificationService::InitNotification(data, Shared::Services::NotificationPriority::High,
                                                                settings);
    });
}
BENCHMARK(AlertsWithOneToast);

void HandoffAppend(benchmark::State& state)
{
    const Scene scene;
    const std::string file = Shared::StringsConstant::BGFileLocation();
    const std::string record = "12/19/2026 8:15:18 AM*20261219*495*49*99.8*Charging*50000*50000*49900*3000?";
    for (auto _ : state) {
        Shared::Handoff::HandoffFile::Append(file, record);
    }
}
BENCHMARK(HandoffAppend);

void WholeRun(benchmark::State& state)
{
    const Scene scene;
    for (auto _ : state) {
        Shared::Services::BackgroundTaskService::InitBackgroundTask(Shared::Services::NotificationPriority::High);
    }
}
BENCHMARK(WholeRun);

} // namespace

BENCHMARK_MAIN();
