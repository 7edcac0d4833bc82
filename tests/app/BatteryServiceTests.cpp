/*
 * Exercises BatteryService through real files, a real SQLite database and a real thread pool, with
 * the clock held at one fixed moment. Most tests prepare what an earlier run left behind
 * (settings, table rows, text in the handoff file), start the service through the shared fixture,
 * and then compare its two in-memory lists, the table and the file. Starting queues an import job
 * on the pool, so tests that check its outcome first drain the pool, and a later start in the same
 * test needs a new pool. Samples are told apart by their design capacity, which the helpers use as
 * a test id, because the database assigns the row id itself. The last tests run saves from several
 * threads against snapshots and against the import.
 */
#include "app/services/BatteryService/BatteryService.h"

#include "app/database/Battery/BatteryDatabase.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "framework/async/ThreadPool.h"
#include "platform/background/BackgroundTaskEntry.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/background/BackgroundTaskStore.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/storage/ApplicationData.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "testing/platform/FakeClock.h"
#include "tests/app/BatteryServiceScene.h"
#include "tests/app/SamplesDatabaseFixture.h"
#include "tests/framework/AsyncTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using AppTests::BatteryServiceScene;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Background::BackgroundTaskEntry;
using Platform::Background::BackgroundTaskRegistry;
using Platform::Background::BackgroundTaskStore;
using Platform::Background::TimeTrigger;
using Shared::StringsConstant;
using Zandrell::Database::Battery::BatteryDatabase;
using Zandrell::Models::Battery::BatteryItemPtr;
using Zandrell::Services::BatteryService::BatteryService;
using Zandrell::Services::SettingsServices::SettingsService;
using Ids = std::vector<std::int32_t>;

// The fixture sets the fake clock to this moment, so every day limit below counts back from 20
// March 2027, 10:00 local time.
const DateTime Today10 = DateTime(2027, 3, 20, 10, 0, 0, 0, DateTimeKind::Local);

DateTime DaysBack(int days, int hour = 10, int minute = 0)
{
    // The wall-clock time is set first and whole days are subtracted after, so DaysBack(6, 0, 0)
    // is 14 March 00:00 and DaysBack(7, 23, 59) is 13 March 23:59, one minute earlier.
    return DateTime(2027, 3, 20, hour, minute, 0, 0, DateTimeKind::Local).AddDays(-days);
}

BatteryItemPtr Item(std::int32_t id, const DateTime& local)
{
    // The sample's date and time are passed as the integers the service also uses: 20 March 2027
    // becomes 20270320 and 09:05 becomes 545, the minutes since midnight.
    BatteryItemPtr item = AppTests::SamplesDatabaseFixture::Sample(StringsConstant::GetDateInInt(local),
                                                                   StringsConstant::GetTimeInInt(local));
    // The design capacity carries the test id. It survives a trip through the table or the handoff
    // text, while the database's own id is known only after an insert.
    item->SetDesignCapacityInMilliwattHours(id);
    return item;
}

// A row stored by an earlier run of the application.
void StoreRow(std::int32_t id, const DateTime& local)
{
    BatteryDatabase database;
    // The table has to exist before a row can be added, since a test may call this before any
    // service has started.
    database.Initialize();
    // Waiting here means the row is in the table when the helper returns, so successive calls
    // insert in call order, which the expectations on StoredIds depend on.
    AsyncTests::GetWithin(database.Add(Item(id, local)));
}

SQLite::Database OpenSamples()
{
    // The create flag lets a check open the database even when no file exists yet; TableExists
    // then answers false instead of throwing. The 5,000 ms busy timeout makes this connection wait
    // when the service is writing at the same moment.
    return SQLite::Database(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5'000);
}

bool TableExists()
{
    return OpenSamples().tableExists("BatteryItem");
}

std::vector<BackgroundTaskEntry> Registrations()
{
    auto entries = BackgroundTaskStore(BackgroundTaskRegistry::DefaultFile()).Load();
    // Sorting by name makes the comparison independent of the order in which tasks were
    // registered, so expected lists are written in the order In15, In20, In25.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return entries;
}

const BackgroundTaskEntry In15{"GetBatteryInfo_In15_Task", "BackgroundTask.GetBatteryInfo_In15_Task",
                               TimeTrigger(15, false)};
const BackgroundTaskEntry In20{"GetBatteryInfo_In20_Task", "BackgroundTask.GetBatteryInfo_In20_Task",
                               TimeTrigger(20, false)};
const BackgroundTaskEntry In25{"GetBatteryInfo_In25_Task", "BackgroundTask.GetBatteryInfo_In25_Task",
                               TimeTrigger(25, false)};
// Present under the right name, so only an unregistration replaces it.
const BackgroundTaskEntry Old15{"GetBatteryInfo_In15_Task", "Old.EntryPoint", TimeTrigger(60, false)};

// A record with nine fields: the charge rate is missing.
std::string NineFields(const std::string& record)
{
    // Drops everything from the last separator on, including the closing mark, and puts the mark
    // back: "1*2*3?" becomes "1*2?". The record stays properly ended, so the field count is what
    // is wrong with it.
    return record.substr(0, record.rfind('*')) + "?";
}

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& tested)
{
    // GoogleTest builds the test name from this, so case names have to be unique within a suite
    // and consist of letters and digits, without spaces or hyphens.
    return tested.param.name;
}

// Failure messages name the case instead of dumping its bytes.
template <class Case>
requires requires(const Case& c)
{
    // Limits the template to types with a member called name, so that it does not apply to other
    // types of this namespace, such as the TableBefore enumeration.
    c.name;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the case structs it prints.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Holds the surroundings of one test. The usual order is to prepare the stored state, call Start,
// call FinishImport and then check. A test that saves samples leaves FinishImport out or calls it
// after its last save, because saving still needs the pool.
class BatteryServiceTest : public ::testing::Test {
protected:
    // The default member initializers below have run by the time this body executes, so clock_
    // exists and is already installed as the override when its time is set.
    BatteryServiceTest() { clock_->SetLocal(Today10); }

    // A new service on the test's pool, started as the application starts it.
    BatteryService& Start()
    {
        // Needs a live pool: after FinishImport a new one must be assigned before the next Start.
        // The previous service, if there is one, is destroyed by this assignment, so references
        // returned by an earlier Start end here.
        service_ = std::make_unique<BatteryService>(*pool_);
        scene_.Initialize(*service_);
        return *service_;
    }

    // Waits for the import job: draining the pool runs it, and every continuation it posts, to
    // its end. The service's database cannot be used afterwards.
    void FinishImport() { pool_.reset(); }

    static SettingsService& Settings() { return SettingsService::Instance(); }

    // Member order matters, as members are destroyed in reverse: the service goes before the pool
    // it refers to, then the clock override, and the scene last, after everything that was built
    // on top of it.
    BatteryServiceScene scene_;
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
    std::unique_ptr<Framework::ThreadPool> pool_ = std::make_unique<Framework::ThreadPool>(2);
    std::unique_ptr<BatteryService> service_;
};

TEST_F(BatteryServiceTest, ConstructedServiceHoldsNothingYet)
{
    // Construction alone must not load anything or set either flag; that work belongs to
    // Initialize, which this test leaves out.
    const BatteryService constructed(*pool_);
    EXPECT_FALSE(constructed.IsAppInitialize());
    EXPECT_FALSE(constructed.IsAppInitDataLoded());
    EXPECT_TRUE(constructed.BatteryItemsDescByDate().empty());
    EXPECT_TRUE(constructed.OverAllBatteryItemsDescByDate().empty());
}

TEST_F(BatteryServiceTest, FirstStartOfAnInstallation)
{
    const BatteryService& started = Start();
    FinishImport();

    // The first start of an installation sets the count to -1 and not to 0, so the second start
    // brings it to 0.
    EXPECT_EQ(Settings().AppRunCount(), -1);
    EXPECT_FALSE(Settings().IsAppVerChanged());
    EXPECT_TRUE(started.IsAppInitialize());
    EXPECT_TRUE(started.IsAppInitDataLoded());
    EXPECT_TRUE(started.BatteryItemsDescByDate().empty());
    EXPECT_TRUE(started.OverAllBatteryItemsDescByDate().empty());
    const std::filesystem::path file = StringsConstant::BGFileLocation();
    // An assertion, not an expectation, because file_size throws when the file does not exist.
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_TRUE(TableExists());
    EXPECT_EQ(Registrations(), (std::vector<BackgroundTaskEntry>{In15, In20, In25}));
    // Reading the value as a 32-bit integer checks its type as well as its number. The schema
    // cases below show that a 7 stored as text, as a 64-bit integer or as a double is not accepted
    // as the current version.
    EXPECT_EQ(Shared::ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::DatabaseVersion).As<std::int32_t>(),
              7);
    EXPECT_EQ(Shared::ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::PreviousVersion).As<std::string>(),
              StringsConstant::GetAppVersion());
}

// One start that is not the first: the settings an earlier run left, and what the start must make
// of them. The tasks registered beforehand are the same in each case, Old15 and In20.
struct LaterStartCase {
    const char* name;
    const char* previousVersion; // nullptr: this version
    std::int32_t countBefore;
    bool verChangedBefore;
    std::int32_t countAfter;
    bool verChangedAfter;
    std::vector<BackgroundTaskEntry> registeredAfter;
};

class BatteryServiceLaterStartTest : public BatteryServiceTest, public ::testing::WithParamInterface<LaterStartCase> {};

TEST_P(BatteryServiceLaterStartTest, CountsTheStartAndRegistersTheTasks)
{
    const LaterStartCase& c = GetParam();
    BatteryServiceScene::MarkEarlierStart(c.previousVersion ? c.previousVersion : StringsConstant::GetAppVersion());
    Settings().SetAppRunCount(c.countBefore);
    Settings().SetIsAppVerChanged(c.verChangedBefore);
    {
        BackgroundTaskRegistry registry;
        // Old15 shares its name with In15 but has another entry point. If it is still there
        // afterwards the start left existing registrations alone; if In15 stands in its place the
        // start unregistered it first.
        registry.Register(Old15);
        registry.Register(In20);
    }

    Start();
    FinishImport();

    EXPECT_EQ(Settings().AppRunCount(), c.countAfter);
    EXPECT_EQ(Settings().IsAppVerChanged(), c.verChangedAfter);
    EXPECT_EQ(Registrations(), c.registeredAfter);
    EXPECT_EQ(Shared::ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::PreviousVersion).As<std::string>(),
              StringsConstant::GetAppVersion());
}

// A different version in either direction resets the count to -1, sets the flag and replaces the
// tasks. The same version adds one to the count (4 becomes 5, -1 becomes 0), clears the flag,
// keeps Old15 and adds the task that was not registered yet, In25.
INSTANTIATE_TEST_SUITE_P(
    Starts, BatteryServiceLaterStartTest,
    ::testing::Values(LaterStartCase{"AfterAnUpdate", "0.9.0.0", 7, false, -1, true, {In15, In20, In25}},
                      LaterStartCase{"AfterADowngrade", "99.0.0.0", 3, false, -1, true, {In15, In20, In25}},
                      LaterStartCase{"OfTheSameVersion", nullptr, 4, true, 5, false, {Old15, In20, In25}},
                      LaterStartCase{"SecondRunAfterAnUpdate", nullptr, -1, true, 0, false, {Old15, In20, In25}}),
    CaseName<LaterStartCase>);

struct StoredCountCase {
    const char* name;
    Platform::Object stored; // the "AppRunCount" entry
    std::int32_t countAfter;
};

class BatteryServiceStoredCountTest : public BatteryServiceTest,
                                      public ::testing::WithParamInterface<StoredCountCase> {};

// A count that cannot be read starts again from its default; the start goes on to the end.
TEST_P(BatteryServiceStoredCountTest, CountsOnAndTheStartGoesOn)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    // Written straight into the settings container, past SettingsService, because its setter takes
    // an integer and could not produce the damaged entries.
    Platform::Storage::ApplicationData::Current().LocalSettings().Insert("AppRunCount", GetParam().stored);

    const BatteryService& started = Start();
    FinishImport();

    EXPECT_EQ(Settings().AppRunCount(), GetParam().countAfter);
    EXPECT_TRUE(started.IsAppInitDataLoded());
    EXPECT_TRUE(TableExists());
    EXPECT_EQ(Registrations(), (std::vector<BackgroundTaskEntry>{In15, In20, In25}));
}

// Wraps a text in the shape of a readable entry: a composite whose "Value" field holds JSON. The
// quotes are part of the text, so "\"abc\"" is a valid JSON string that is no number, while a bare
// abc is not JSON at all.
Platform::Object CountEntry(const std::string& jsonText)
{
    Platform::CompositeValue entry;
    entry.Insert("Value", Platform::Object(jsonText));
    return Platform::Object(std::move(entry));
}

// A count that cannot be read ends at 0, which is what -1 gives when one start is added.
// PlainValue would end at 6 if its bare 5 were accepted without the composite. Largest wraps from
// 2147483647 to the lowest 32-bit value, spelled as a subtraction because 2147483648 does not fit
// an int. A quoted number and a bare one are both readable, so 41 becomes 42.
INSTANTIATE_TEST_SUITE_P(Counts, BatteryServiceStoredCountTest,
                         ::testing::Values(StoredCountCase{"Letters", CountEntry("\"abc\""), 0},
                                           StoredCountCase{"NoJson", CountEntry("abc"), 0},
                                           StoredCountCase{"TooLargeForAnInteger", CountEntry("\"2147483648\""), 0},
                                           StoredCountCase{"PlainValue", Platform::Object(std::int32_t{5}), 0},
                                           StoredCountCase{"Largest", CountEntry("\"2147483647\""), -2147483647 - 1},
                                           StoredCountCase{"Number", CountEntry("41"), 42}),
                         CaseName<StoredCountCase>);

TEST_F(BatteryServiceTest, LoadsFourteenDaysNewestFirstAndKeepsSixDaysInTheWeek)
{
    // Without a recorded earlier start the rows stored below would not be loaded: a table found
    // with no database version is set aside, as the NoVersion schema case shows.
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    // Stored out of order; 21 and 22 share their time stamp and keep the database's order.
    StoreRow(107, DaysBack(7));
    StoreRow(100, DaysBack(0, 9));
    // Both limits count calendar days and not hours. This row, at 5 March 23:59, falls out, while
    // 114 at 6 March 00:00 stays, although it lies more than 14 times 24 hours before 10:00 today.
    // In the same way 106, at 14 March 00:00, belongs to the week and 107 on 13 March does not.
    StoreRow(115, DaysBack(15, 23, 59));
    StoreRow(21, DaysBack(2));
    StoreRow(114, DaysBack(14, 0, 0));
    StoreRow(22, DaysBack(2));
    StoreRow(106, DaysBack(6, 0, 0));

    const BatteryService& started = Start();
    FinishImport();

    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), (Ids{100, 21, 22, 106, 107, 114}));
    EXPECT_EQ(BatteryServiceScene::Ids(started.BatteryItemsDescByDate()), (Ids{100, 21, 22, 106}));
}

TEST_F(BatteryServiceTest, ImportSkipsABadRecordPutsTheFilesLastRecordFirstAndEmptiesTheFile)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(50, DaysBack(1));
    const DateTime third = DaysBack(0, 9, 5);
    BatteryServiceScene::Append(BatteryServiceScene::Record(1, DaysBack(0, 8, 30)));
    // The bad record stands between two good ones, so the test shows that reading goes on after it
    // and that its text is removed from the file together with theirs.
    BatteryServiceScene::Append(NineFields(BatteryServiceScene::Record(2, DaysBack(0, 8, 45))));
    BatteryServiceScene::Append(BatteryServiceScene::Record(3, third));

    const BatteryService& started = Start();
    FinishImport();

    const auto overall = started.OverAllBatteryItemsDescByDate();
    EXPECT_EQ(BatteryServiceScene::Ids(overall), (Ids{3, 1, 50}));
    EXPECT_EQ(BatteryServiceScene::Ids(started.BatteryItemsDescByDate()), (Ids{3, 1, 50}));
    // Rows are stored in file order, 1 before 3, while the lists put the last record of the file
    // first.
    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{50, 1, 3}));
    EXPECT_EQ(BatteryServiceScene::FileText(), "");

    // Stops the test before front(), which is undefined on an empty vector.
    ASSERT_FALSE(overall.empty());
    const BatteryItemPtr& item = overall.front();
    EXPECT_EQ(item->DateTimeStamp(), third);
    EXPECT_EQ(item->Date(), 20270320);
    EXPECT_EQ(item->Time(), 9 * 60 + 5);
    // 09:05 is minute 545 of the day, and 545 / 10 in integer division is 54.
    EXPECT_EQ(item->TimeRangeGroup(), 54);
    EXPECT_EQ(item->BatteryStatus(), "Charging");
    EXPECT_EQ(item->FullChargeCapacityInMilliwattHours(), 40'000);
    EXPECT_EQ(item->RemainingCapacityInMilliwattHours(), 30'000);
    EXPECT_EQ(item->ChargeRateInMilliwatts(), 2'500);
    // The percentage follows from the two capacities above: 30,000 of 40,000 is 75.
    EXPECT_DOUBLE_EQ(item->Percentage(), 75.0);
    EXPECT_GT(item->Id(), 0);
}

TEST_F(BatteryServiceTest, TextWithoutAnyRecordIsRemovedWhole)
{
    // Holds two ended pieces that are not valid records and trailing white space without an end
    // mark. All of it has to go, or the same text would be read again at each start.
    BatteryServiceScene::Append("not a record?1*2*3?  \n");
    Start();
    FinishImport();
    EXPECT_EQ(BatteryServiceScene::FileText(), "");
    EXPECT_TRUE(BatteryServiceScene::StoredIds().empty());
}

// An import in which the table refuses one record. The import stores in file order and stops at
// the first failure, so stored and left together make up the whole file: with record 2 refused, 1
// is stored and both 2 and 3 stay as text.
struct FailedStoreCase {
    const char* name;
    std::int32_t refusedId; // 0: none
    Ids stored;
    std::vector<std::int32_t> left; // records still in the file, in order
};

class BatteryServiceFailedStoreTest : public BatteryServiceTest,
                                      public ::testing::WithParamInterface<FailedStoreCase> {};

TEST_P(BatteryServiceFailedStoreTest, TheFileKeepsTheRecordThatFailedAndThoseAfterIt)
{
    const FailedStoreCase& c = GetParam();
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    // The trigger needs an existing table, so the table is created before the service starts.
    BatteryDatabase().Initialize();
    // ABORT undoes only the refused insert, so rows stored earlier remain. With a refused id of 0
    // the condition matches none of the records 1 to 3, and the trigger stays without effect.
    OpenSamples().exec("CREATE TRIGGER refuse BEFORE INSERT ON BatteryItem WHEN NEW.DesignCapacityInMilliwattHours = " +
                       std::to_string(c.refusedId) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The id doubles as the minute, 08:01 to 08:03, so file order and time order agree. The same
    // lambda later rebuilds the expected rest of the file character by character.
    auto record = [](std::int32_t id) { return BatteryServiceScene::Record(id, DaysBack(0, 8, id)); };
    for (const std::int32_t id : {1, 2, 3}) {
        BatteryServiceScene::Append(record(id));
    }

    const BatteryService& started = Start();
    FinishImport();

    std::string left;
    for (const std::int32_t id : c.left) {
        left += record(id);
    }
    EXPECT_EQ(BatteryServiceScene::StoredIds(), c.stored);
    EXPECT_EQ(BatteryServiceScene::FileText(), left);
    // The lists hold what was read, stored or not.
    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), (Ids{3, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Imports, BatteryServiceFailedStoreTest,
                         ::testing::Values(FailedStoreCase{"NoneFails", 0, {1, 2, 3}, {}},
                                           FailedStoreCase{"FirstFails", 1, {}, {1, 2, 3}},
                                           FailedStoreCase{"SecondFails", 2, {1}, {2, 3}},
                                           FailedStoreCase{"ThirdFails", 3, {1, 2}, {3}}),
                         CaseName<FailedStoreCase>);

TEST_F(BatteryServiceTest, ARecordAppendedAfterTheReadStaysAndComesInAtTheNextStart)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    // Creates the table before the lock is taken, so the start below finds the schema in place and
    // does not have to create it while another connection holds the write lock.
    BatteryDatabase().Initialize();
    BatteryServiceScene::Append(BatteryServiceScene::Record(1, DaysBack(0, 8)));
    BatteryServiceScene::Append(BatteryServiceScene::Record(2, DaysBack(0, 9)));
    // Holding the write lock keeps the import job's first store waiting (within SQLite's busy
    // timeout) after Initialize has read the file.
    SQLite::Database blocker = OpenSamples();
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write. Other connections can
    // still read, so the start can load its rows while the job's insert waits.
    blocker.exec("BEGIN IMMEDIATE");

    Start();
    const std::string late = BatteryServiceScene::Record(3, DaysBack(0, 9, 30));
    // The position between Start and ROLLBACK is the point of the test: the file has been read but
    // not yet cut. The cut may remove only the text that was read, so this record has to survive
    // it.
    BatteryServiceScene::Append(late);
    // Must come before FinishImport, which waits for a job that in turn waits for this lock.
    blocker.exec("ROLLBACK");
    FinishImport();

    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{1, 2}));
    EXPECT_EQ(BatteryServiceScene::FileText(), late);

    // FinishImport destroyed the old pool, and Start dereferences the pointer.
    pool_ = std::make_unique<Framework::ThreadPool>(2);
    const BatteryService& next = Start();
    FinishImport();
    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{1, 2, 3}));
    EXPECT_EQ(BatteryServiceScene::FileText(), "");
    EXPECT_EQ(BatteryServiceScene::Ids(next.OverAllBatteryItemsDescByDate()), (Ids{3, 2, 1}));
}

// A start that stored the records but never cut them (killed, or the cut failed) leaves the text
// in the file: the next start stores only what is new and lists every sample once.
TEST_F(BatteryServiceTest, RecordsStoredByAnEarlierImportAreNeitherStoredNorListedTwice)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(50, DaysBack(1));
    const std::string earlier =
        BatteryServiceScene::Record(1, DaysBack(0, 8)) + BatteryServiceScene::Record(2, DaysBack(0, 9));
    BatteryServiceScene::Append(earlier);
    Start();
    FinishImport();
    // Makes sure the first import really stored both records; otherwise the checks further down
    // would not test repeated records at all.
    ASSERT_EQ(BatteryServiceScene::StoredIds(), (Ids{50, 1, 2}));

    // The same text again, as an import that stopped before its cut leaves it, then a new record
    // and, within the file itself, a copy of it.
    const std::string late = BatteryServiceScene::Record(3, DaysBack(0, 9, 30));
    // Two kinds of copies in one file: 1 and 2 match stored rows, and the second record 3 matches
    // only the one just before it. Each sample must end up once in the table and once in both
    // lists.
    BatteryServiceScene::Append(earlier + late + late);
    pool_ = std::make_unique<Framework::ThreadPool>(2);
    const BatteryService& next = Start();
    FinishImport();

    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{50, 1, 2, 3}));
    EXPECT_EQ(BatteryServiceScene::FileText(), "");
    EXPECT_EQ(BatteryServiceScene::Ids(next.OverAllBatteryItemsDescByDate()), (Ids{3, 2, 1, 50}));
    EXPECT_EQ(BatteryServiceScene::Ids(next.BatteryItemsDescByDate()), (Ids{3, 2, 1, 50}));
}

// A record is the same sample only when its time stamp and every value match a stored row.
TEST_F(BatteryServiceTest, ARecordThatDiffersInAnyValueFromAStoredRowIsStored)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    const DateTime at = DaysBack(0, 8);
    BatteryServiceScene::Append(BatteryServiceScene::Record(1, at));
    Start();
    FinishImport();
    ASSERT_EQ(BatteryServiceScene::StoredIds(), (Ids{1}));

    // Another design capacity, the same time; then the same values a second later.
    BatteryServiceScene::Append(BatteryServiceScene::Record(2, at) + BatteryServiceScene::Record(1, at.AddSeconds(1)));
    pool_ = std::make_unique<Framework::ThreadPool>(2);
    const BatteryService& next = Start();
    FinishImport();

    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{1, 2, 1}));
    // The leading 1 is the sample taken a second later, the last record in the file; then comes 2,
    // and the row stored by the first import is last.
    EXPECT_EQ(BatteryServiceScene::Ids(next.OverAllBatteryItemsDescByDate()), (Ids{1, 2, 1}));
}

TEST_F(BatteryServiceTest, RowsOlderThanSixDaysLeaveTheWeekEmpty)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(108, DaysBack(8));
    // One minute before the week begins at 14 March 00:00, so the week must stay empty although
    // the longer list holds both rows.
    StoreRow(107, DaysBack(7, 23, 59));

    const BatteryService& started = Start();
    FinishImport();

    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), (Ids{107, 108}));
    EXPECT_TRUE(started.BatteryItemsDescByDate().empty());
}

TEST_F(BatteryServiceTest, HandoffRecordsWithinSixDaysJoinTheWeek)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(108, DaysBack(8));
    BatteryServiceScene::Append(BatteryServiceScene::Record(6, DaysBack(6, 0, 0)));
    BatteryServiceScene::Append(BatteryServiceScene::Record(9, DaysBack(9)));

    const BatteryService& started = Start();
    FinishImport();

    // Imported records go in front in reverse file order and are not sorted by date: 9 is the
    // oldest sample here and still comes first. The week then takes only those within its limit,
    // so 6, exactly at the limit, is in and 9 is out.
    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), (Ids{9, 6, 108}));
    EXPECT_EQ(BatteryServiceScene::Ids(started.BatteryItemsDescByDate()), (Ids{6}));
}

TEST_F(BatteryServiceTest, ASecondInitializeChangesNothing)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    Settings().SetAppRunCount(3);
    StoreRow(50, DaysBack(1));
    BatteryService& started = Start();
    const auto overall = started.OverAllBatteryItemsDescByDate();
    const auto week = started.BatteryItemsDescByDate();
    const std::string appended = BatteryServiceScene::Record(7, DaysBack(0, 9));
    BatteryServiceScene::Append(appended);
    // A start of the same version would clear this flag, so finding it still set afterwards shows
    // that the second call did not reach the settings.
    Settings().SetIsAppVerChanged(true);

    // Called on the same service, not through Start, which would build a new one. The count must
    // stay at 4 (3 plus the first start), and the record appended in between must stay in the
    // file, neither stored nor listed.
    scene_.Initialize(started);
    FinishImport();

    EXPECT_EQ(Settings().AppRunCount(), 4);
    EXPECT_TRUE(Settings().IsAppVerChanged());
    EXPECT_EQ(started.OverAllBatteryItemsDescByDate(), overall);
    EXPECT_EQ(started.BatteryItemsDescByDate(), week);
    EXPECT_EQ(BatteryServiceScene::FileText(), appended);
    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{50}));
}

// The table a start finds: none, ours, or ours of an earlier layout (without the status and
// percentage columns and the date index), each with row 50 when there is one.
enum class TableBefore { None, Current, Earlier };

// One state of the stored version and table before a start. An empty kept list means that no table
// may be set aside at all, so a dropped table and one left in place both have it; loaded tells
// those two apart.
struct SchemaCase {
    const char* name;
    std::optional<Platform::Object> storedVersion;
    TableBefore tableBefore;
    Ids loaded;
    Ids kept; // rows found in a table set aside beside the new one
};

// The rows of every table that a start set aside, by table, in insertion order.
std::vector<Ids> KeptTables()
{
    SQLite::Database file = OpenSamples();
    std::vector<std::string> names;
    // The names are collected before any of these tables is queried. sqlite_sequence is left out
    // because SQLite creates it by itself for tables with automatically increasing keys.
    SQLite::Statement tables(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN"
                                   " ('BatteryItem', 'sqlite_sequence') ORDER BY name");
    while (tables.executeStep()) {
        names.push_back(tables.getColumn(0).getString());
    }
    std::vector<Ids> kept;
    for (const std::string& name : names) {
        // rfind with position 0 finds the prefix only at the very start of the name. This has to
        // be an expectation, since GoogleTest's fatal assertions can only be used in functions
        // that return void.
        EXPECT_EQ(name.rfind("BatteryItem.kept-", 0), 0u) << name;
        // The table name needs quotes because it contains a dot and a hyphen.
        SQLite::Statement rows(file, "SELECT DesignCapacityInMilliwattHours FROM \"" + name + "\" ORDER BY _id");
        // Adds the list before reading rows, so a table that was set aside empty still shows up,
        // as an empty entry.
        kept.emplace_back();
        while (rows.executeStep()) {
            kept.back().push_back(rows.getColumn(0).getInt());
        }
    }
    return kept;
}

// How many columns the samples table has, and whether its date index is there.
using Layout = std::pair<int, bool>;

Layout TableLayout()
{
    SQLite::Database file = OpenSamples();
    // Counts the columns SQLite itself reports. The full layout has 11; the Earlier setup takes
    // two away, so a start that did not complete the table would leave 9.
    const int columns = file.execAndGet("SELECT count(*) FROM pragma_table_info('BatteryItem')").getInt();
    const bool index =
        file.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'BatteryItem_Date_Time'")
            .getInt() == 1;
    return {columns, index};
}

class BatteryServiceSchemaTest : public BatteryServiceTest, public ::testing::WithParamInterface<SchemaCase> {};

TEST_P(BatteryServiceSchemaTest, TheTableExistsAfterTheStartAndKeepsRowsOnlyWithoutADrop)
{
    const SchemaCase& c = GetParam();
    if (c.tableBefore != TableBefore::None) {
        StoreRow(50, DaysBack(1));
    }
    if (c.tableBefore == TableBefore::Earlier) {
        SQLite::Database file = OpenSamples();
        file.exec("DROP INDEX BatteryItem_Date_Time");
        file.exec("ALTER TABLE BatteryItem DROP COLUMN BatteryStatus");
        file.exec("ALTER TABLE BatteryItem DROP COLUMN Percentage");
    }
    // Without a stored version nothing is written, which differs from storing a wrong value: the
    // setting is then absent when the service starts.
    if (c.storedVersion) {
        Shared::ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion, *c.storedVersion);
    }

    BatteryService& started = Start();

    EXPECT_TRUE(TableExists());
    EXPECT_EQ(TableLayout(), (Layout{11, true}));
    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), c.loaded);
    // An insert after the start proves that the resulting table can be written to, not just that
    // it exists. The pool must still be alive here, so this test does not call FinishImport.
    AsyncTests::GetWithin(started.Save_BatteryItem_IntoDatabase(Item(9, Today10)));
    Ids stored = c.loaded;
    stored.push_back(9);
    EXPECT_EQ(BatteryServiceScene::StoredIds(), stored);
    EXPECT_EQ(KeptTables(), c.kept.empty() ? std::vector<Ids>{} : std::vector<Ids>{c.kept});
}

// An integer 7 keeps the rows and an integer 6 drops them for good. A version that is missing or
// has another type drops nothing: the old table is set aside with row 50 in it, and a new empty
// one takes its place.
INSTANTIATE_TEST_SUITE_P(
    Starts, BatteryServiceSchemaTest,
    ::testing::Values(
        SchemaCase{"Version7WithTheTableMissing", Platform::Object(std::int32_t{7}), TableBefore::None, {}, {}},
        SchemaCase{"Version7", Platform::Object(std::int32_t{7}), TableBefore::Current, {50}, {}},
        // The version was recorded, but the table is of an earlier layout: the start completes it.
        SchemaCase{
            "Version7WithATableOfAnEarlierLayout", Platform::Object(std::int32_t{7}), TableBefore::Earlier, {50}, {}},
        SchemaCase{"Version6", Platform::Object(std::int32_t{6}), TableBefore::Current, {}, {}},
        SchemaCase{"VersionAsText", Platform::Object("7"), TableBefore::Current, {}, {50}},
        SchemaCase{"VersionAsInt64", Platform::Object(std::int64_t{7}), TableBefore::Current, {}, {50}},
        SchemaCase{"VersionAsDouble", Platform::Object(7.0), TableBefore::Current, {}, {50}},
        SchemaCase{"NoVersion", std::nullopt, TableBefore::Current, {}, {50}},
        SchemaCase{"NoVersionWithTheTableMissing", std::nullopt, TableBefore::None, {}, {}}),
    CaseName<SchemaCase>);

TEST_F(BatteryServiceTest, AFailedStepEndsInitializeQuietlyWithNothingLoaded)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(50, DaysBack(1));
    // The settings container cannot be opened any more: counting the start fails.
    std::filesystem::remove_all(scene_.Home() / "Settings");
    // A plain file where the directory was prevents the container from being created again.
    std::ofstream(scene_.Home() / "Settings") << "in the way";

    const BatteryService& started = Start();
    FinishImport();

    // The two flags separate a start that was attempted from one that loaded its data. The handoff
    // file was not created either, which shows that the count comes before that step.
    EXPECT_TRUE(started.IsAppInitialize());
    EXPECT_FALSE(started.IsAppInitDataLoded());
    EXPECT_TRUE(started.OverAllBatteryItemsDescByDate().empty());
    EXPECT_FALSE(std::filesystem::exists(StringsConstant::BGFileLocation()));
}

TEST_F(BatteryServiceTest, AnUnreadableHandoffFileImportsNothing)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(50, DaysBack(1));
    // A directory at the path of the handoff file exists but cannot be read as text. Unlike a
    // failed settings step, this does not end the start: the stored rows are still loaded.
    std::filesystem::create_directory(StringsConstant::BGFileLocation());

    const BatteryService& started = Start();
    FinishImport();

    EXPECT_TRUE(started.IsAppInitDataLoded());
    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), (Ids{50}));
    EXPECT_EQ(BatteryServiceScene::Ids(started.BatteryItemsDescByDate()), (Ids{50}));
}

TEST_F(BatteryServiceTest, ASavedSampleGoesFirstInBothListsAndIntoTheTable)
{
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    StoreRow(50, DaysBack(1));
    BatteryService& started = Start();

    const BatteryItemPtr item = Item(7, Today10);
    AsyncTests::GetWithin(started.Save_BatteryItem_IntoDatabase(item));

    EXPECT_EQ(BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()), (Ids{7, 50}));
    EXPECT_EQ(BatteryServiceScene::Ids(started.BatteryItemsDescByDate()), (Ids{7, 50}));
    // The list holds the item that was passed in, the same one whose database id is checked below.
    EXPECT_EQ(started.OverAllBatteryItemsDescByDate().front(), item);
    EXPECT_EQ(BatteryServiceScene::StoredIds(), (Ids{50, 7}));
    // The insert writes the new row id back into the sample, so the caller's item has it once the
    // save has finished.
    EXPECT_GT(item->Id(), 0);
}

TEST_F(BatteryServiceTest, ASaveThatFailsKeepsTheSampleFirstInBothListsAndReachesTheCaller)
{
    BatteryService& started = Start();
    // Dropping the table after the start makes the insert fail while the service itself is fully
    // initialized.
    OpenSamples().exec("DROP TABLE BatteryItem");

    const BatteryItemPtr item = Item(8, Today10);
    EXPECT_THROW(AsyncTests::GetWithin(started.Save_BatteryItem_IntoDatabase(item)), std::exception);

    // The sample is listed whether or not it could be stored. The emptiness checks have to stop
    // the test, because front() is undefined on an empty vector.
    ASSERT_FALSE(started.OverAllBatteryItemsDescByDate().empty());
    ASSERT_FALSE(started.BatteryItemsDescByDate().empty());
    EXPECT_EQ(started.OverAllBatteryItemsDescByDate().front(), item);
    EXPECT_EQ(started.BatteryItemsDescByDate().front(), item);
}

TEST_F(BatteryServiceTest, ANullSampleFailsAndChangesNothing)
{
    BatteryService& started = Start();
    // The exception arrives through the awaited result, and the lists must not have gained a null
    // entry, which readers of a snapshot would then dereference.
    EXPECT_THROW(AsyncTests::GetWithin(started.Save_BatteryItem_IntoDatabase(nullptr)), std::invalid_argument);
    EXPECT_TRUE(started.OverAllBatteryItemsDescByDate().empty());
    EXPECT_TRUE(started.BatteryItemsDescByDate().empty());
}

TEST_F(BatteryServiceTest, ReadingTheHandoffFileCreatesItEmptyOrGivesItsText)
{
    // Reading the file needs no Initialize, only a service with a pool.
    BatteryService reader(*pool_);
    EXPECT_EQ(AsyncTests::GetWithin(reader.ReadBatteryInfoFromFile()), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(StringsConstant::BGFileLocation()));

    // The trailing piece is not a complete record. The reader gives back the raw text unparsed,
    // and that exact text is what a later cut has to name.
    const std::string text = BatteryServiceScene::Record(4, Today10) + "fragment";
    BatteryServiceScene::Append(text);
    EXPECT_EQ(AsyncTests::GetWithin(reader.ReadBatteryInfoFromFile()), text);
}

TEST_F(BatteryServiceTest, ClearingRemovesOnlyTheNamedTextFromTheStart)
{
    const std::string first = BatteryServiceScene::Record(1, Today10);
    const std::string second = BatteryServiceScene::Record(2, Today10);
    BatteryServiceScene::Append(first + second);

    // The text is removed only where the file begins with it. Since appended records go to the
    // end, an import can cut what it read without touching what was added meanwhile.
    AsyncTests::GetWithin(BatteryService::ClearBatteryInfoFromFile(second)); // not at the start
    EXPECT_EQ(BatteryServiceScene::FileText(), first + second);
    AsyncTests::GetWithin(BatteryService::ClearBatteryInfoFromFile(first));
    EXPECT_EQ(BatteryServiceScene::FileText(), second);
    AsyncTests::GetWithin(BatteryService::ClearBatteryInfoFromFile(second));
    EXPECT_EQ(BatteryServiceScene::FileText(), "");
}

// Saves come from several pool threads at once while pages take snapshots.
class BatteryServiceConcurrencyTest : public BatteryServiceTest {};

TEST_F(BatteryServiceConcurrencyTest, OverlappingSavesAllLandFirstInOrderWhileReadersTakeSnapshots)
{
    constexpr int Savers = 4;
    constexpr int SavesEach = 25;
    BatteryService& started = Start();

    std::atomic<bool> saving{true};
    std::atomic<int> badSnapshots{0};
    std::thread reader([&] {
        std::size_t previous = 0;
        while (saving.load()) {
            // Each getter call yields a list this thread then owns, so it can be walked while
            // savers add to the service. The two calls are separate, and a save may fall between
            // them, so the lists are not compared with each other.
            const auto overall = started.OverAllBatteryItemsDescByDate();
            const auto week = started.BatteryItemsDescByDate();
            const bool whole = std::none_of(overall.begin(), overall.end(), [](const auto& item) { return !item; });
            // Samples are only ever added here, so a list that shrank or holds a null pointer is a
            // bad snapshot. The count is kept in an atomic and checked on the main thread after
            // the join.
            if (!whole || overall.size() < previous) {
                ++badSnapshots;
            }
            previous = overall.size();
            static_cast<void>(week);
        }
    });
    std::vector<std::thread> savers;
    for (int saver = 1; saver <= Savers; ++saver) {
        savers.emplace_back([&started, saver] {
            for (int i = 0; i < SavesEach; ++i) {
                // Waiting for each save before the next fixes the order within one saver; between
                // savers no order is defined, and none is checked. Ids run from 1000 to 1024 for
                // saver 1, so dividing by 1000 gives the saver back.
                AsyncTests::GetWithin(started.Save_BatteryItem_IntoDatabase(Item(saver * 1000 + i, Today10)));
            }
        });
    }
    for (auto& saver : savers) {
        saver.join();
    }
    // Cleared only after all savers are done, so the reader overlaps the whole run; its loop ends
    // on this flag, so it has to be set before the join.
    saving = false;
    reader.join();

    EXPECT_EQ(badSnapshots.load(), 0);
    for (const Ids& list : {BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate()),
                            BatteryServiceScene::Ids(started.BatteryItemsDescByDate())}) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(Savers * SavesEach));
        // Newest first: each saver's samples stand in the reverse order of its saves.
        for (int saver = 1; saver <= Savers; ++saver) {
            Ids own;
            std::copy_if(list.begin(), list.end(), std::back_inserter(own),
                         [saver](std::int32_t id) { return id / 1000 == saver; });
            Ids expected;
            // Counts down because newer samples stand in front: saver 2 has to appear as 2024,
            // 2023 and so on down to 2000, with other savers' samples possibly in between.
            for (int i = SavesEach - 1; i >= 0; --i) {
                expected.push_back(saver * 1000 + i);
            }
            EXPECT_EQ(own, expected) << saver;
        }
    }
    Ids stored = BatteryServiceScene::StoredIds();
    // The order in the table depends on how the savers interleaved, so both sides are sorted and
    // only the ids and how often each occurs are compared.
    std::sort(stored.begin(), stored.end());
    Ids all = BatteryServiceScene::Ids(started.OverAllBatteryItemsDescByDate());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(stored, all);
}

// The import job's lookups and inserts interleave with the first cycles' saves through the gate:
// every imported record and every saved sample ends up stored once, records that an earlier
// import stored included.
TEST_F(BatteryServiceConcurrencyTest, AnImportOverlappingSavesStoresEachSampleOnce)
{
    constexpr int Records = 20;
    constexpr int Savers = 2;
    constexpr int SavesEach = 15;
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    std::string text;
    for (int id = 1; id <= Records; ++id) {
        text += BatteryServiceScene::Record(id, DaysBack(0, 6, id));
    }
    // The first half was stored by a start that stopped before its cut.
    BatteryServiceScene::Append(text.substr(0, text.size() / 2));
    Start();
    FinishImport();
    ASSERT_EQ(BatteryServiceScene::StoredIds().size(), static_cast<std::size_t>(Records / 2));
    // The first import emptied the file, so it now holds all 20 records, of which the first ten
    // are already in the table. The next import must recognize those and store only the rest.
    BatteryServiceScene::Append(text);

    pool_ = std::make_unique<Framework::ThreadPool>(2);
    BatteryService& next = Start();
    std::vector<std::thread> savers;
    for (int saver = 1; saver <= Savers; ++saver) {
        savers.emplace_back([&next, saver] {
            for (int i = 0; i < SavesEach; ++i) {
                AsyncTests::GetWithin(next.Save_BatteryItem_IntoDatabase(Item(saver * 1000 + i, Today10)));
            }
        });
    }
    // The savers are joined before FinishImport because their saves run on the pool that it
    // destroys. The import may still be at work then, and draining the pool completes it before
    // the checks.
    for (auto& saver : savers) {
        saver.join();
    }
    FinishImport();

    // Built in ascending order, so it needs no sorting: 1 to 20, then 1000 to 1014, then 2000 to
    // 2014, 50 ids in all. Record ids and saver ids cannot collide, so a sample stored twice would
    // show up as a repeated number.
    Ids expected;
    for (int id = 1; id <= Records; ++id) {
        expected.push_back(id);
    }
    for (int saver = 1; saver <= Savers; ++saver) {
        for (int i = 0; i < SavesEach; ++i) {
            expected.push_back(saver * 1000 + i);
        }
    }
    Ids stored = BatteryServiceScene::StoredIds();
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
    Ids listed = BatteryServiceScene::Ids(next.OverAllBatteryItemsDescByDate());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(BatteryServiceScene::FileText(), "");
}

} // namespace
