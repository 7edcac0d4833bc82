// Cost of one raw settings write (of a new value, and of the value already stored) and of one
// read, on a fresh package root in the temporary folder. The process keeps its connection, so
// these leave out the open that a process's first call pays: bench/bgtask_bench.sh has that.

#include "platform/storage/ApplicationData.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

using Platform::Storage::ApplicationData;

namespace {

const std::string Key = "BatteryCurrentPercentage";

std::filesystem::path EnterFreshHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrell-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
    }
    ::setenv("ZANDRELL_HOME", pattern.c_str(), 1);
    return pattern;
}

void LeaveHome(const std::filesystem::path& home)
{
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

void InsertRawValue(benchmark::State& state)
{
    const std::filesystem::path home = EnterFreshHome();
    auto container = ApplicationData::Current().LocalSettings();
    std::int32_t value = 0;
    for (auto _ : state) {
        container.Insert(Key, value++);
    }
    LeaveHome(home);
}

void InsertUnchangedValue(benchmark::State& state)
{
    const std::filesystem::path home = EnterFreshHome();
    auto container = ApplicationData::Current().LocalSettings();
    container.Insert(Key, 42.5);
    for (auto _ : state) {
        container.Insert(Key, 42.5);
    }
    LeaveHome(home);
}

void LookupRawValue(benchmark::State& state)
{
    const std::filesystem::path home = EnterFreshHome();
    auto container = ApplicationData::Current().LocalSettings();
    container.Insert(Key, 42.5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.Lookup(Key));
    }
    LeaveHome(home);
}

} // namespace

BENCHMARK(InsertRawValue);
BENCHMARK(InsertUnchangedValue);
BENCHMARK(LookupRawValue);

BENCHMARK_MAIN();
