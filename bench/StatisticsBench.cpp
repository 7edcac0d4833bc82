// The statistics over 20k samples, newest first, each entry once: about 70 days of a sample
// every 5 minutes, in runs of charging, discharging and idle as a laptop shows them.

#include "app/models/Battery/BatteryItemList.h"
#include "app/services/GlobalService.h"
#include "platform/power/BatteryReport.h"
#include "shared/models/BatteryReportItem.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Services::GlobalService;

namespace {

// Built on the first call and shared by all the benchmarks, so they measure the same data. Run
// asks for it before its timed loop, which keeps the building out of the figures.
const BatteryItemList& Samples()
{
    static const BatteryItemList samples = [] {
        constexpr int Count = 20'000;
        const std::array<const char*, 8> cycle{"Discharging", "Discharging", "Discharging", "Discharging",
                                               "Discharging", "Charging",    "Charging",    "Idle"};
        BatteryItemList list;
        list.reserve(Count);
        Platform::DateTime stamp = Platform::DateTime::Now();
        double percent = 80;
        for (int i = 0; i < Count; ++i) {
            auto item = std::make_shared<BatteryItem>();
            // Twelve samples make one hour of a status and the eight entries a cycle of 96
            // samples: i = 59 gives 59 / 12 = 4, still Discharging, i = 60 gives 5, Charging, and
            // i = 96 starts over.
            const char* status = cycle[static_cast<std::size_t>(i / 12) % cycle.size()];
            // The loop walks back in time, so the level rises through a discharge and falls
            // through a charge or an idle run. From 80 it meets the cap at the 23rd sample: 80 +
            // 23 * 0.9 = 100.7, cut to 100.
            percent += std::string_view(status) == "Discharging" ? 0.9 : -1.2;
            percent = percent < 5 ? 5 : (percent > 100 ? 100 : percent);
            item->SetDateTimeStamp(stamp);
            item->SetDate(stamp.Year() * 10000 + stamp.Month() * 100 + stamp.Day());
            item->SetBatteryStatus(status);
            // Positive for charging and discharging alike, from 7000 to 7899; the direction is in
            // the status alone.
            item->SetChargeRateInMilliwatts(std::string_view(status) == "Idle" ? 0 : 7'000 + i % 900);
            item->SetPercentage(percent);
            list.push_back(std::move(item));
            stamp = stamp.AddMinutes(-5);
        }
        return list;
    }();
    return samples;
}

const Shared::Models::BatteryReportItem& Reading()
{
    // Static, because the two speed benchmarks pass its address on every iteration.
    static const Shared::Models::BatteryReportItem reading(
        Platform::Power::BatteryReport(Platform::Power::BatteryStatus::Discharging, {57'000, 51'300, 30'000, -7'500}));
    return reading;
}

template <class Entry>
void Run(benchmark::State& state, Entry entry)
{
    const BatteryItemList& samples = Samples();
    for (auto _ : state) {
        // Keeps the compiler from dropping a call whose result nobody uses.
        benchmark::DoNotOptimize(entry(samples));
    }
    // Counts samples rather than calls, so the reported rate is samples per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void BM_TotalTimeOnCharger(benchmark::State& state)
{
    Run(state, GlobalService::GetTotalTimeOnCharger);
}
void BM_TotalTimeOnDischarging(benchmark::State& state)
{
    Run(state, GlobalService::GetTotalTimeOnDischarging);
}
void BM_TotalTimeOnIdle(benchmark::State& state)
{
    Run(state, GlobalService::GetTotalTimeOnIdle);
}
void BM_PluggedInCount(benchmark::State& state)
{
    Run(state, GlobalService::GetPluggedInCount);
}
void BM_AverageChargeSpeed(benchmark::State& state)
{
    // Run passes only the list, so the lambda supplies the second argument.
    Run(state,
        [](const BatteryItemList& samples) { return GlobalService::GetAverageChargeSpeedPer(samples, &Reading()); });
}
void BM_AverageDischargeSpeed(benchmark::State& state)
{
    Run(state,
        [](const BatteryItemList& samples) { return GlobalService::GetAverageDischargeSpeedPer(samples, &Reading()); });
}
void BM_TimeSinceLastCharge(benchmark::State& state)
{
    Run(state, GlobalService::Calculate_TimeSinceLastCharge);
}

} // namespace

BENCHMARK(BM_TotalTimeOnCharger);
BENCHMARK(BM_TotalTimeOnDischarging);
BENCHMARK(BM_TotalTimeOnIdle);
BENCHMARK(BM_PluggedInCount);
BENCHMARK(BM_AverageChargeSpeed);
BENCHMARK(BM_AverageDischargeSpeed);
BENCHMARK(BM_TimeSinceLastCharge);

BENCHMARK_MAIN();
