#include "app/database/Battery/BatteryDatabase.h"
#include "app/database/DBOperation.h"
#include "framework/async/ThreadPool.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/app/SamplesDatabaseFixture.h"

#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using AppTests::SamplesDatabaseFixture;
using Framework::Task;
using Zandrell::Database::DBOperation;
using Zandrell::Database::Battery::BatteryDatabase;
using Zandrell::Models::Battery::BatteryItemPtr;

namespace {

// Watches every connection that any thread opens on a samples file while it exists: how many
// are open at once, which statements run, on which thread, and whether the gate is taken then.
class StatementProbe {
public:
    StatementProbe()
    {
        current.store(this);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Attach));
    }
    ~StatementProbe()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Attach));
        current.store(nullptr);
    }
    StatementProbe(const StatementProbe&) = delete;
    StatementProbe& operator=(const StatementProbe&) = delete;

    int MostOpenAtOnce() const
    {
        std::lock_guard lock(mutex_);
        return mostOpen_;
    }
    int StatementsOutsideTheGate() const
    {
        std::lock_guard lock(mutex_);
        return outsideGate_;
    }
    std::vector<std::string> Statements() const
    {
        std::lock_guard lock(mutex_);
        return statements_;
    }
    std::set<std::thread::id> StatementThreads() const
    {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    static int Attach(sqlite3* connection, char**, const sqlite3_api_routines*)
    {
        StatementProbe* probe = current.load();
        const char* file = sqlite3_db_filename(connection, "main");
        if (probe == nullptr || file == nullptr || !std::string_view(file).ends_with("zandrell.sqlite")) {
            return SQLITE_OK;
        }
        {
            std::lock_guard lock(probe->mutex_);
            probe->mostOpen_ = std::max(probe->mostOpen_, ++probe->open_);
        }
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, &Trace, probe);
        return SQLITE_OK;
    }

    static int Trace(unsigned type, void* context, void* subject, void* detail)
    {
        auto* probe = static_cast<StatementProbe*>(context);
        std::lock_guard lock(probe->mutex_);
        if (type == SQLITE_TRACE_CLOSE) {
            --probe->open_;
            return 0;
        }
        // The first run of a statement; triggers, which would add their own lines, are none here.
        probe->statements_.emplace_back(sqlite3_sql(static_cast<sqlite3_stmt*>(subject)));
        probe->threads_.insert(std::this_thread::get_id());
        if (DBOperation::DatabaseOperation().CurrentCount() != 0) {
            ++probe->outsideGate_;
        }
        (void)detail;
        return 0;
    }

    static inline std::atomic<StatementProbe*> current{nullptr};

    mutable std::mutex mutex_;
    int open_ = 0;
    int mostOpen_ = 0;
    int outsideGate_ = 0;
    std::vector<std::string> statements_;
    std::set<std::thread::id> threads_;
};

class BatteryDatabaseGateTest : public SamplesDatabaseFixture {};

TEST_F(BatteryDatabaseGateTest, AddsStartedTogetherFromSeveralThreadsAllLandOneAtATime)
{
    constexpr int Threads = 8;
    constexpr int AddsPerThread = 16;
    const StatementProbe probe;
    std::vector<BatteryItemPtr> samples;
    for (int i = 0; i < Threads * AddsPerThread; ++i) {
        samples.push_back(Sample(20240101 + i % 28, i % 1440));
    }
    std::vector<std::vector<Task<void>>> tasks(Threads);
    std::set<std::thread::id> callers;
    {
        std::latch start(Threads);
        std::vector<std::jthread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                for (int i = 0; i < AddsPerThread; ++i) {
                    tasks[t].push_back(database_.Add(samples[t * AddsPerThread + i]));
                }
            });
            callers.insert(threads.back().get_id());
        }
    }
    for (auto& perThread : tasks) {
        for (Task<void>& task : perThread) {
            Await(std::move(task));
        }
    }

    // The probe first: the test's own look into the file runs outside the gate.
    EXPECT_EQ(probe.MostOpenAtOnce(), 1) << "two operations were inside the gate at once";
    EXPECT_EQ(probe.StatementsOutsideTheGate(), 0);
    const auto statements = probe.Statements();
    EXPECT_EQ(std::count_if(statements.begin(), statements.end(),
                            [](const std::string& sql) { return sql.starts_with("INSERT"); }),
              Threads * AddsPerThread);
    for (const std::thread::id& caller : callers) {
        EXPECT_EQ(probe.StatementThreads().count(caller), 0u) << "a statement ran on a calling thread";
    }

    EXPECT_EQ(RowCount(), Threads * AddsPerThread);
    std::set<std::int32_t> ids;
    for (const BatteryItemPtr& sample : samples) {
        ids.insert(sample->Id());
    }
    EXPECT_EQ(ids.size(), samples.size()) << "two samples got one key";
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), Threads * AddsPerThread);
    EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u);
}

// RemoveFromDate keeps the gate from its selection to its last delete: an Add started meanwhile
// waits, so no second connection is ever open next to it.
TEST_F(BatteryDatabaseGateTest, RemoveFromDateHoldsTheGateForItsWholeWork)
{
    constexpr int Rows = 6;
    for (int i = 0; i < Rows; ++i) {
        AddSample(20240101);
    }
    const StatementProbe probe;
    Task<void> remove = database_.RemoveFromDate(20240101);
    const BatteryItemPtr late = Sample(20240102);
    Task<void> add = database_.Add(late);
    Await(std::move(remove));
    Await(std::move(add));

    EXPECT_EQ(probe.MostOpenAtOnce(), 1);
    EXPECT_EQ(probe.StatementsOutsideTheGate(), 0);
    std::vector<std::string> kinds;
    for (const std::string& sql : probe.Statements()) {
        if (!sql.starts_with("PRAGMA")) {
            kinds.push_back(sql.substr(0, sql.find(' ')));
        }
    }
    std::vector<std::string> expected{"SELECT"};
    expected.insert(expected.end(), Rows, "DELETE");
    expected.push_back("INSERT");
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(SortedIds(Await(database_.LoadBatteryItems())), std::vector<std::int32_t>{late->Id()});
}

TEST_F(BatteryDatabaseGateTest, FailingOperationReleasesTheGateAndTheNextOneProceeds)
{
    database_.Drop();
    // Started together: the second waits at the gate for the first, which fails.
    Task<void> failing = database_.Add(Sample(20240101));
    Task<bool> next = database_.IsEmpty();
    // Only the kind of failure here: its text is checked by the single-threaded suite, since
    // reading an exception that another thread may free last is a report under the race checker.
    EXPECT_THROW(Await(std::move(failing)), SQLite::Exception);
    EXPECT_THROW(Await(std::move(next)), SQLite::Exception);
    EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u);

    database_.Initialize();
    const BatteryItemPtr sample = Sample(20240101);
    Await(database_.Add(sample));
    EXPECT_EQ(sample->Id(), 1);
    EXPECT_FALSE(Await(database_.IsEmpty()));
}

// On a pool of one thread, operations queued at the gate must leave that thread free for the
// statement of the one inside; a waiter that blocked it would hang them all.
TEST_F(BatteryDatabaseGateTest, WaitingOperationsHoldNoPoolThread)
{
    constexpr int Operations = 12;
    auto pool = std::make_unique<Framework::ThreadPool>(1);
    BatteryDatabase onOneThread(*pool);
    const StatementProbe probe;
    std::vector<Task<void>> tasks;
    std::promise<void> started;
    pool->Post([&] {
        for (int i = 0; i < Operations; ++i) {
            tasks.push_back(onOneThread.Add(Sample(20240101, i)));
        }
        started.set_value();
    });
    bool allDone = started.get_future().wait_for(Patience) == std::future_status::ready;
    // Left alone unless the job is done with it.
    for (std::size_t i = 0; allDone && i < tasks.size(); ++i) {
        allDone = tasks[i].WaitFor(Patience);
    }
    if (!allDone) {
        (void)pool.release(); // its only thread is stuck: joining it would hang the suite
        FAIL() << "operations waiting at the gate held the pool's only thread";
    }
    for (Task<void>& task : tasks) {
        task.Get();
    }
    EXPECT_EQ(probe.StatementThreads().size(), 1u);
    EXPECT_EQ(probe.MostOpenAtOnce(), 1);
    EXPECT_EQ(RowCount(), Operations);
}

TEST_F(BatteryDatabaseGateTest, OperationsStartedOnTheUserInterfaceThreadRunTheirStatementsOnThePool)
{
    const StatementProbe probe;
    Framework::TestDispatcher dispatcher;
    dispatcher.Start();
    std::vector<Task<void>> adds;
    dispatcher.PostAndWait(Framework::DispatcherPriority::Normal, [&] {
        for (int i = 0; i < 4; ++i) {
            adds.push_back(database_.Add(Sample(20240101, i)));
        }
    });
    for (Task<void>& add : adds) {
        Await(std::move(add));
    }
    EXPECT_EQ(probe.StatementThreads().count(dispatcher.ThreadId()), 0u);
    EXPECT_EQ(probe.MostOpenAtOnce(), 1);
    EXPECT_EQ(RowCount(), 4);
    dispatcher.Stop();
}

} // namespace
