// The samples database on a real file in a fresh package root under the temporary folder:
// the start-up read (the last 14 days, newest first) on tables of 20k and 500k samples, Adds
// one after another through the gate, Adds from 8 threads at once, and the parts of the read
// on their own (connection, scan, rows, time-stamp parsing) to see which of them dominates;
// beside them the start-up read (IsEmpty, 14 days, sorted) at 4k, 100k, 500k and 2M samples next
// to its floor, a plain SQLite read of the same rows into records (a count and one SELECT, the
// stamp kept as text), and IsEmpty at those sizes. TZ unset reads the zone file, as on a desktop.
//
// Tables are filled by hand in one transaction: a sample every 2 to 10 minutes (uniform, with a
// random fraction of a second) back from now, written oldest first, in the stored form.

#include "app/database/Battery/BatteryDatabase.h"
#include "app/models/Battery/BatteryItem.h"
#include "bench/SampleRows.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/UtcStamp.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

using Platform::DateTime;
using Shared::StringsConstant;
using Zandrell::Database::Battery::BatteryDatabase;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Models::Battery::BatteryItemPtr;

namespace {

constexpr std::string_view StampFormat = Platform::UtcStamp::Format;

// A package root of its own with an initialized samples table; removed at exit.
class BenchHome {
public:
    BenchHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zandrell-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot create a temporary folder");
        }
        path_ = pattern;
        ::setenv("ZANDRELL_HOME", pattern.c_str(), 1);
        database_ = std::make_unique<BatteryDatabase>();
        database_->Initialize();
        file_ = StringsConstant::BattryDatabase();
    }
    ~BenchHome()
    {
        database_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    BatteryDatabase& Database() { return *database_; }
    const std::string& File() const { return file_; }

private:
    std::filesystem::path path_;
    std::string file_;
    std::unique_ptr<BatteryDatabase> database_;
};

void Fill(const std::string& file, std::size_t rows)
{
    std::mt19937_64 random(20240101);
    std::uniform_int_distribution<std::int64_t> step(2 * 60 * 10'000'000LL, 10 * 60 * 10'000'000LL);
    std::vector<DateTime> stamps;
    DateTime stamp = DateTime::Now();
    for (std::size_t i = 0; i < rows; ++i) {
        stamps.push_back(stamp);
        stamp = stamp.AddTicks(-step(random));
    }
    Bench::FillSampleRows(file, stamps);
}

// One filled table per size, kept for the whole run.
BenchHome& FilledHome(std::size_t rows)
{
    static std::map<std::size_t, std::unique_ptr<BenchHome>> homes;
    std::unique_ptr<BenchHome>& home = homes[rows];
    if (!home) {
        home = std::make_unique<BenchHome>();
        Fill(home->File(), rows);
    }
    return *home;
}

std::int32_t FourteenDaysBack()
{
    return StringsConstant::GetDateInInt(DateTime::Today().AddDays(-14));
}

BatteryItemPtr NewSample()
{
    auto item = std::make_shared<BatteryItem>();
    const DateTime now = DateTime::Now();
    item->SetDateTimeStamp(now);
    item->SetDate(StringsConstant::GetDateInInt(now));
    item->SetTime(StringsConstant::GetTimeInInt(now));
    item->SetTimeRangeGroup(item->Time() / 10);
    item->SetBatteryStatus("Discharging");
    item->SetPercentage(55.5);
    return item;
}

void StartupRead(benchmark::State& state)
{
    BatteryDatabase& database = FilledHome(static_cast<std::size_t>(state.range(0))).Database();
    std::size_t rows = 0;
    for (auto _ : state) {
        BatteryItemList items = database.LoadBatteryByDateRange(FourteenDaysBack()).Get();
        std::stable_sort(items.begin(), items.end(), [](const BatteryItemPtr& a, const BatteryItemPtr& b) {
            return a->DateTimeStamp() > b->DateTimeStamp();
        });
        rows = items.size();
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The fixed cost of one operation: gate, two hops across threads, open and close, one count.
void EmptyOperation(benchmark::State& state)
{
    static BenchHome home;
    for (auto _ : state) {
        benchmark::DoNotOptimize(home.Database().IsEmpty().Get());
    }
}

void OpenAndClose(benchmark::State& state)
{
    BenchHome& home = FilledHome(20'000);
    for (auto _ : state) {
        SQLite::Database connection(home.File(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5'000);
        connection.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    }
}

// The table scan alone: the condition tested on every row, nothing returned.
void ScanOnly(benchmark::State& state)
{
    SQLite::Database connection(FilledHome(static_cast<std::size_t>(state.range(0))).File(), SQLite::OPEN_READONLY);
    for (auto _ : state) {
        SQLite::Statement count(connection, "SELECT count(*) FROM BatteryItem WHERE Date >= ?");
        count.bind(1, FourteenDaysBack());
        count.executeStep();
        benchmark::DoNotOptimize(count.getColumn(0).getInt());
    }
}

// The selected rows' columns read out, without making records or parsing time stamps.
void ReadColumnsOnly(benchmark::State& state)
{
    SQLite::Database connection(FilledHome(static_cast<std::size_t>(state.range(0))).File(), SQLite::OPEN_READONLY);
    for (auto _ : state) {
        SQLite::Statement query(connection, "SELECT * FROM BatteryItem WHERE Date >= ?");
        query.bind(1, FourteenDaysBack());
        std::size_t bytes = 0;
        while (query.executeStep()) {
            for (int i = 0; i < query.getColumnCount(); ++i) {
                bytes += query.getColumn(i).getBytes();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}

// Parsing the stored texts of 14 days' samples back into local time.
void ParseStamps(benchmark::State& state)
{
    SQLite::Database connection(FilledHome(20'000).File(), SQLite::OPEN_READONLY);
    SQLite::Statement query(connection, "SELECT DateTimeStamp FROM BatteryItem WHERE Date >= ?");
    query.bind(1, FourteenDaysBack());
    std::vector<std::string> texts;
    while (query.executeStep()) {
        texts.push_back(query.getColumn(0).getString());
    }
    const auto& invariant = Platform::Globalization::CultureInfo::InvariantCulture();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(DateTime::ParseExact(text, StampFormat, invariant)
                                         ->WithKind(Platform::DateTimeKind::Utc)
                                         .ToLocalTime());
        }
    }
    state.counters["stamps"] = static_cast<double>(texts.size());
}

// The start-up read on tables of 4k to 2M samples five minutes apart: 4,032 is 14 days, the
// whole table; the larger ones load the same 14 days and today and pass over the rest.
BenchHome& FiveMinuteHome(std::int64_t rows)
{
    static std::map<std::int64_t, std::unique_ptr<BenchHome>> homes;
    std::unique_ptr<BenchHome>& home = homes[rows];
    if (!home) {
        home = std::make_unique<BenchHome>();
        Bench::FillSampleRows(rows, 5);
    }
    return *home;
}

// What the battery service's start-up does with the database.
void StartupReadBesideFloor(benchmark::State& state)
{
    BatteryDatabase& database = FiveMinuteHome(state.range(0)).Database();
    std::size_t rows = 0;
    for (auto _ : state) {
        BatteryItemList items;
        if (!database.IsEmpty().Get()) {
            items = database.LoadBatteryByDateRange(FourteenDaysBack()).Get();
            std::stable_sort(items.begin(), items.end(), [](const BatteryItemPtr& a, const BatteryItemPtr& b) {
                return a->DateTimeStamp() > b->DateTimeStamp();
            });
        }
        rows = items.size();
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

std::string Text(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The floor: SQLite's own API on one connection, no gate, no thread hop, no stamp parsing.
void PlainSqliteRead(benchmark::State& state)
{
    const std::string& file = FiveMinuteHome(state.range(0)).File();
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3* connection = nullptr;
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(connection, "SELECT count(*) FROM BatteryItem", -1, &count, nullptr);
        sqlite3_step(count);
        benchmark::DoNotOptimize(sqlite3_column_int64(count, 0));
        sqlite3_finalize(count);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(connection, "SELECT * FROM BatteryItem WHERE Date >= ?", -1, &query, nullptr);
        sqlite3_bind_int(query, 1, FourteenDaysBack());
        std::vector<std::shared_ptr<BatteryItem>> items;
        std::vector<std::string> stamps;
        while (sqlite3_step(query) == SQLITE_ROW) {
            auto item = std::make_shared<BatteryItem>();
            item->SetId(sqlite3_column_int(query, 0));
            stamps.push_back(Text(query, 1));
            item->SetDate(sqlite3_column_int(query, 2));
            item->SetTime(sqlite3_column_int(query, 3));
            item->SetTimeRangeGroup(sqlite3_column_int(query, 4));
            item->SetBatteryStatus(Text(query, 5));
            item->SetDesignCapacityInMilliwattHours(sqlite3_column_int(query, 6));
            item->SetFullChargeCapacityInMilliwattHours(sqlite3_column_int(query, 7));
            item->SetRemainingCapacityInMilliwattHours(sqlite3_column_int(query, 8));
            item->SetChargeRateInMilliwatts(sqlite3_column_int(query, 9));
            item->SetPercentage(sqlite3_column_double(query, 10));
            items.push_back(std::move(item));
        }
        sqlite3_finalize(query);
        sqlite3_close(connection);
        rows = items.size();
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void IsEmptyAt(benchmark::State& state)
{
    BatteryDatabase& database = FiveMinuteHome(state.range(0)).Database();
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.IsEmpty().Get());
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(4'032)->Arg(100'000)->Arg(500'000)->Arg(2'000'000)->UseRealTime();
}

void AddOneAfterAnother(benchmark::State& state)
{
    BenchHome home;
    for (auto _ : state) {
        home.Database().Add(NewSample()).Get();
    }
    state.SetItemsProcessed(state.iterations());
}

void AddFromEightThreads(benchmark::State& state)
{
    constexpr int Threads = 8;
    constexpr int AddsPerThread = 1'000;
    BenchHome home;
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&home] {
                for (int i = 0; i < AddsPerThread; ++i) {
                    home.Database().Add(NewSample()).Get();
                }
            });
        }
    }
    state.SetItemsProcessed(state.iterations() * Threads * AddsPerThread);
}

// One Add into a year's table, with the day-and-minute index (1) or after dropping it (0): what
// the index costs the foreground's insert.
void AddToAFilledTable(benchmark::State& state)
{
    BenchHome home;
    Fill(home.File(), static_cast<std::size_t>(state.range(0)));
    if (state.range(1) == 0) {
        SQLite::Database(home.File(), SQLite::OPEN_READWRITE).exec("DROP INDEX BatteryItem_Date_Time");
    }
    for (auto _ : state) {
        home.Database().Add(NewSample()).Get();
    }
    state.SetItemsProcessed(state.iterations());
}

// The import's store into a year's table: a new record (lookup, then insert) or one stored
// already (lookup only).
void AddUnlessStoredToAFilledTable(benchmark::State& state)
{
    BenchHome home;
    Fill(home.File(), static_cast<std::size_t>(state.range(0)));
    const bool stored = state.range(1) == 1;
    const BatteryItemPtr again = NewSample();
    home.Database().Add(again).Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(home.Database().AddUnlessStored(stored ? again : NewSample()).Get());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(AddToAFilledTable)
    ->Args({500'000, 1})
    ->Args({500'000, 0})
    ->Iterations(2'000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AddUnlessStoredToAFilledTable)
    ->Args({500'000, 0})
    ->Args({500'000, 1})
    ->Iterations(2'000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupRead)->Arg(20'000)->Arg(500'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyOperation)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenAndClose)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScanOnly)->Arg(20'000)->Arg(500'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadColumnsOnly)->Arg(20'000)->Arg(500'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(AddOneAfterAnother)->Iterations(10'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(AddFromEightThreads)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(StartupReadBesideFloor)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSqliteRead)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(IsEmptyAt)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
