/*
 * Runs imports of the hand-off file while eight child processes keep appending to it, then
 * accounts for every appended record. Each record carries a writer and an index as its key, so it
 * can be looked up afterwards in the database and in what is left of the file. One test drives the
 * real service start and expects no loss or duplicate; the other drives an uncoordinated import
 * and expects the same accounting to report losses. The appenders must have exited before the
 * accounting reads anything.
 */
#include "app/database/Battery/BatteryDatabase.h"
#include "app/services/BatteryService/BatteryService.h"
#include "framework/async/ThreadPool.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "tests/app/BatteryServiceScene.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/support/Process.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using AppTests::BatteryServiceScene;
using Platform::Globalization::CultureInfo;
using Shared::StringsConstant;
using Shared::Handoff::HandoffRecordFormat;

// Writers are numbered from 1 up to this count, and the number doubles as the design capacity in
// their records.
constexpr int Appenders = 8;
// Together the appenders add a record every fraction of a millisecond, so many land while an
// import stores; the total bounds the work, however slow the disk syncs.
constexpr int AppendPauseMicroseconds = 5'000;
// With 8 writers this allows 8 * 300 = 2,400 records in all.
constexpr int RecordsEach = 300;
constexpr int MostRounds = 60;
constexpr std::chrono::seconds RoundsBudget{10};
// Guards only: appenders start within milliseconds.
constexpr std::chrono::seconds StartPatience{30};

// A record is known by its writer (design capacity) and its index (remaining capacity).
using Key = std::pair<int, int>;

// Most counters count distinct keys, so a record stored three times adds one to stored and one to
// twiceStored. The exceptions are torn and unknown, which count occurrences, and rounds.
struct Accounting {
    int rounds = 0;
    std::size_t appended = 0;
    std::size_t stored = 0;
    std::size_t lost = 0;
    std::size_t twiceInFile = 0;
    std::size_t twiceStored = 0;
    std::size_t storedAndInFile = 0;
    std::size_t torn = 0;
    std::size_t unknown = 0;
};

// A file that can't be opened reads as an empty string, which lets callers poll before the first
// append. Binary mode keeps the length comparable with the parser's ConsumedBytes.
std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<Key, int> StoredKeys()
{
    // The value is the number of rows with that key, so a record imported twice shows up as 2
    // instead of vanishing in a set.
    std::map<Key, int> keys;
    SQLite::Database database(StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY, 5'000);
    if (!database.tableExists("BatteryItem")) {
        return keys;
    }
    SQLite::Statement query(
        database, "SELECT DesignCapacityInMilliwattHours, RemainingCapacityInMilliwattHours FROM BatteryItem");
    while (query.executeStep()) {
        ++keys[{query.getColumn(0).getInt(), query.getColumn(1).getInt()}];
    }
    return keys;
}

class BatteryServiceHandoffParallelTest : public ::testing::Test {
protected:
    // Runs import rounds while the appender processes keep appending with the background runs'
    // writer, then stops them and accounts for every record each of them appended.
    Accounting RunWhileAppending(const std::function<void()>& importRound)
    {
        const std::filesystem::path file = StringsConstant::BGFileLocation();
        const std::filesystem::path stop = control_.Path() / "stop";
        std::vector<TestSupport::ChildProcess> appenders;
        for (int writer = 1; writer <= Appenders; ++writer) {
            appenders.emplace_back(TestSupport::ToolPath("handoff_appender_tool"),
                                   std::vector<std::string>{file.string(), std::to_string(writer),
                                                            std::to_string(RecordsEach),
                                                            std::to_string(AppendPauseMicroseconds), "en-US",
                                                            stop.string(), CountFile(writer).string()});
        }
        // Without this wait the rounds could be over before a slow process had appended anything,
        // and the imports would meet no competition.
        WaitUntilEveryAppenderHasWritten(file);

        Accounting result;
        const auto started = std::chrono::steady_clock::now();
        // The clock is read only between rounds, so a round begun within the budget still runs to
        // its end.
        while (result.rounds < MostRounds && std::chrono::steady_clock::now() - started < RoundsBudget) {
            importRound();
            ++result.rounds;
        }
        // Creating the empty file is the whole stop signal; the temporary stream closes it at
        // once.
        std::ofstream{stop};
        for (auto& appender : appenders) {
            // Waiting comes before Account because the hand-off file and the count files can
            // change as long as an appender lives.
            EXPECT_EQ(appender.Wait(), 0);
        }
        Account(result);
        return result;
    }

    std::filesystem::path CountFile(int writer) const { return control_.Path() / ("count." + std::to_string(writer)); }

    void WaitUntilEveryAppenderHasWritten(const std::filesystem::path& file) const
    {
        const auto deadline = std::chrono::steady_clock::now() + StartPatience;
        for (;;) {
            // No import round has begun yet, so records only accumulate and each poll can rebuild
            // the set from the whole file.
            std::set<int> writers;
            for (const auto& record : HandoffRecordFormat::Parse(ReadWhole(file), Culture()).Records) {
                writers.insert(record.DesignCapacityInMilliwattHours);
            }
            if (writers.size() == Appenders) {
                return;
            }
            // ASSERT_LT returns from this helper alone; the caller carries on with the failure
            // recorded.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the appenders did not start";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Account(Accounting& result) const
    {
        const std::string text = ReadWhole(StringsConstant::BGFileLocation());
        const auto parsed = HandoffRecordFormat::Parse(text, Culture());
        // Each whole record ends in one terminator, so terminators beyond the parsed records mark
        // damaged ones, and unconsumed bytes at the end add one more. For example, 5 terminators,
        // 4 parsed records and a leftover tail give 5 - 4 + 1 = 2.
        result.torn = static_cast<std::size_t>(std::count(text.begin(), text.end(), HandoffRecordFormat::Terminator)) -
                      parsed.Records.size() + (parsed.ConsumedBytes == text.size() ? 0 : 1);
        std::map<Key, int> inFile;
        for (const auto& record : parsed.Records) {
            ++inFile[{record.DesignCapacityInMilliwattHours, record.RemainingCapacityInMilliwattHours}];
        }
        const std::map<Key, int> stored = StoredKeys();

        std::set<Key> appended;
        for (int writer = 1; writer <= Appenders; ++writer) {
            // The count stays 0 if the file is missing or unreadable. A count of 3 from writer 2
            // yields the keys {2,0}, {2,1} and {2,2}.
            int count = 0;
            std::ifstream(CountFile(writer)) >> count;
            for (int index = 0; index < count; ++index) {
                appended.insert({writer, index});
            }
        }
        result.appended = appended.size();
        // A key found once in the database and once in the file adds to stored and to
        // storedAndInFile; one found in neither place is lost. A key still only in the file is no
        // error, since a later import could take it.
        for (const Key& key : appended) {
            const int storedCount = stored.contains(key) ? stored.at(key) : 0;
            const int fileCount = inFile.contains(key) ? inFile.at(key) : 0;
            result.stored += storedCount > 0 ? 1 : 0;
            result.lost += storedCount == 0 && fileCount == 0 ? 1 : 0;
            result.twiceInFile += fileCount > 1 ? 1 : 0;
            result.twiceStored += storedCount > 1 ? 1 : 0;
            result.storedAndInFile += storedCount > 0 && fileCount > 0 ? 1 : 0;
        }
        // The opposite direction: keys found that nobody appended, such as a garbled record that
        // still parses. Pointers keep the maps from being copied into the list.
        for (const std::map<Key, int>* keys : std::initializer_list<const std::map<Key, int>*>{&stored, &inFile}) {
            for (const auto& [key, count] : *keys) {
                result.unknown += appended.contains(key) ? 0 : static_cast<std::size_t>(count);
            }
        }
    }

    // Must be the culture name handed to the appenders, as the records are parsed with the culture
    // they were written in.
    static const CultureInfo& Culture() { return *CultureInfo::GetCulture("en-US"); }

    BatteryServiceScene scene_;
    TestSupport::TempFolder control_;
};

TEST_F(BatteryServiceHandoffParallelTest, StartsThatImportWhileBackgroundRunsAppendLoseNoRecord)
{
    // Each round builds a new pool and service, as a separate start would. Both are gone when the
    // round returns, so imports of two rounds never overlap and none is still running during the
    // accounting.
    const Accounting result = RunWhileAppending([this] {
        Framework::ThreadPool pool(2);
        Zandrell::Services::BatteryService::BatteryService service(pool);
        scene_.Initialize(service);
        // The service goes first; the pool then runs the import job to its end.
    });

    // These three keep the test from passing on an idle run, where zero losses would prove
    // nothing.
    EXPECT_GE(result.rounds, 2);
    EXPECT_GT(result.appended, 0u);
    EXPECT_GT(result.stored, 0u) << "nothing was imported";
    EXPECT_EQ(result.lost, 0u);
    EXPECT_EQ(result.twiceInFile, 0u);
    EXPECT_EQ(result.torn, 0u);
    EXPECT_EQ(result.unknown, 0u);
    // Without a crash between storing and removing, nothing is imported twice either.
    EXPECT_EQ(result.twiceStored, 0u);
    EXPECT_EQ(result.storedAndInFile, 0u);
}

// The negative control: reading, storing and then emptying the file without any coordination
// loses what was appended in between, and the same accounting sees it.
TEST_F(BatteryServiceHandoffParallelTest, ANaiveImportThatTruncatesIsSeenLosingRecords)
{
    // The table has to exist before the first round, because this import bypasses the service that
    // otherwise sets things up.
    Zandrell::Database::Battery::BatteryDatabase database;
    database.Initialize();
    const Accounting result = RunWhileAppending([&database] {
        const std::filesystem::path file = StringsConstant::BGFileLocation();
        for (const auto& record : HandoffRecordFormat::Parse(ReadWhole(file), Culture()).Records) {
            auto item = std::make_shared<Zandrell::Models::Battery::BatteryItem>();
            // Only the two fields that form the key are filled in; the accounting looks at nothing
            // else.
            item->SetDesignCapacityInMilliwattHours(record.DesignCapacityInMilliwattHours);
            item->SetRemainingCapacityInMilliwattHours(record.RemainingCapacityInMilliwattHours);
            // Waiting for each store in turn widens the gap between reading and truncating, and
            // with it the chance that an append falls inside.
            AsyncTests::GetWithin(database.Add(item));
        }
        // Opening with trunc empties the file, including records appended since ReadWhole; those
        // were never stored, so they end up in neither place.
        std::ofstream(file, std::ios::trunc);
    });

    EXPECT_GE(result.rounds, 2);
    EXPECT_GT(result.lost, 0u);
}

} // namespace
