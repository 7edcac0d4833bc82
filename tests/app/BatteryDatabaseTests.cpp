/*
 * Checks the battery sample table from two sides: rows go in through BatteryDatabase, and the
 * outcome is read back through it or straight from the SQLite file over a separate connection. The
 * tests on BatteryDatabaseTest share the fixture's database_ and helpers, while the
 * BatteryDatabaseSchemaTest ones set up their own TempHome and BatteryDatabase, because they
 * control what exists before Initialize runs. Asynchronous calls go through Await, where a failure
 * surfaces as an exception. Keys are often compared with literal numbers, so a test must start
 * with a fresh table. Several tests end by checking that the shared DBOperation count is back at
 * one, which shows that the gate was released.
 */
#include "app/database/Battery/BatteryDatabase.h"
#include "app/database/DBOperation.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"
#include "testing/platform/FakeClock.h"
#include "tests/app/SamplesDatabaseFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

using AppTests::SamplesDatabaseFixture;
using Platform::DateTime;
using Platform::DateTimeKind;
using Zandrell::Database::DBOperation;
using Zandrell::Database::Battery::BatteryDatabase;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Models::Battery::BatteryItemPtr;

namespace {

// Both helpers are static: one compares two records in memory, the other looks at the raw column,
// so a test can tell a wrong write from a wrong read.
class BatteryDatabaseTest : public SamplesDatabaseFixture {
protected:
    // Uses non-fatal checks, so one run reports every field that differs. Time stamps are compared
    // by ticks alone and not by kind: a record stamped in UTC would differ from its local
    // read-back by the zone offset, so callers pass local stamps.
    static void ExpectSameSample(const BatteryItem& actual, const BatteryItem& expected)
    {
        EXPECT_EQ(actual.Id(), expected.Id());
        EXPECT_EQ(actual.DateTimeStamp().Ticks(), expected.DateTimeStamp().Ticks());
        EXPECT_EQ(actual.Date(), expected.Date());
        EXPECT_EQ(actual.Time(), expected.Time());
        EXPECT_EQ(actual.TimeRangeGroup(), expected.TimeRangeGroup());
        EXPECT_EQ(actual.BatteryStatus(), expected.BatteryStatus());
        EXPECT_EQ(actual.DesignCapacityInMilliwattHours(), expected.DesignCapacityInMilliwattHours());
        EXPECT_EQ(actual.FullChargeCapacityInMilliwattHours(), expected.FullChargeCapacityInMilliwattHours());
        EXPECT_EQ(actual.RemainingCapacityInMilliwattHours(), expected.RemainingCapacityInMilliwattHours());
        EXPECT_EQ(actual.ChargeRateInMilliwatts(), expected.ChargeRateInMilliwatts());
        // Exact comparison works here because SQLite keeps a REAL as the same 8-byte double that
        // was bound.
        EXPECT_EQ(actual.Percentage(), expected.Percentage());
    }

    // Reads the column as text, past the conversion BatteryDatabase does on load. A missing row
    // gives a marker that no stamp can equal, so the caller's comparison fails with a readable
    // message.
    static std::string StoredStampOf(std::int32_t id)
    {
        SQLite::Database file = OpenFile();
        SQLite::Statement query(file, "SELECT DateTimeStamp FROM BatteryItem WHERE _id = ?");
        query.bind(1, id);
        return query.executeStep() ? query.getColumn(0).getString() : "<no row>";
    }
};

std::string Lowered(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The table read back from the file itself: names, declared types, keys, nothing else.
TEST_F(BatteryDatabaseTest, FileHoldsExactlyTheDeclaredTable)
{
    SQLite::Database file = OpenFile();

    struct Entry {
        std::string type;
        std::string name;
        // The defaulted comparison is what lets two vectors of Entry be compared as a whole below.
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    // Names sort by byte value: a name comes before longer ones that begin with it, and upper case
    // comes before lower case. That gives the order of the expected list.
    SQLite::Statement master(file, "SELECT type, name FROM sqlite_master ORDER BY name");
    while (master.executeStep()) {
        entries.push_back({master.getColumn(0).getString(), master.getColumn(1).getString()});
    }
    // AUTOINCREMENT keeps its counter in SQLite's own sqlite_sequence; one index, by day and minute.
    EXPECT_EQ(entries,
              (std::vector<Entry>{
                  {"table", "BatteryItem"}, {"index", "BatteryItem_Date_Time"}, {"table", "sqlite_sequence"}}));
    // The column order matters as well as the set: with Date first, the index can also serve
    // queries that give only a date.
    EXPECT_EQ(
        file.execAndGet("SELECT group_concat(name, ',') FROM pragma_index_info('BatteryItem_Date_Time')").getString(),
        "Date,Time");
    // The word unique is an SQL keyword and has to be quoted as a column name. An integer primary
    // key gets no entry in this list, so the single row read here is the Date and Time index.
    EXPECT_EQ(file.execAndGet("SELECT \"unique\" FROM pragma_index_list('BatteryItem')").getInt(), 0)
        << "the foreground's samples are stored as they come";
    const std::string create = file.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'BatteryItem'").getString();
    EXPECT_NE(Lowered(create).find("autoincrement"), std::string::npos) << create;

    // SQLite reports the types it knows by their standard spelling; the CREATE text keeps ours.
    const std::vector<std::string> expected = {
        "\"_id\" integer primary key autoincrement not null",
        "\"DateTimeStamp\" bigint",
        "\"Date\" integer",
        "\"Time\" integer",
        "\"TimeRangeGroup\" integer",
        "\"BatteryStatus\" varchar",
        "\"DesignCapacityInMilliwattHours\" integer",
        "\"FullChargeCapacityInMilliwattHours\" integer",
        "\"RemainingCapacityInMilliwattHours\" integer",
        "\"ChargeRateInMilliwatts\" integer",
        "\"Percentage\" float",
    };
    // The columns are joined into one text and searched for with both parentheses, so an extra
    // column or table constraint at either end, or a different order, makes the search fail.
    std::string declarations;
    for (const std::string& declaration : expected) {
        declarations += (declarations.empty() ? "" : ", ") + declaration;
    }
    EXPECT_NE(create.find("(" + declarations + ")"), std::string::npos) << create;

    std::vector<std::string> actual;
    // Rebuilds each declaration from what SQLite itself parsed, as a second check beside the
    // CREATE text. The last column is 1 when there is no default value.
    SQLite::Statement info(file, "SELECT '\"' || name || '\" ' || lower(type), \"notnull\", pk, dflt_value IS NULL"
                                 " FROM pragma_table_info('BatteryItem') ORDER BY cid");
    while (info.executeStep()) {
        // The list is empty only while the first row is handled, and that row is _id. Its key
        // suffix is appended by hand to match the expected text, and the checks on not null and pk
        // below show that most of the suffix is true.
        const bool isKey = actual.empty();
        actual.push_back(info.getColumn(0).getString() + (isKey ? " primary key autoincrement not null" : ""));
        EXPECT_EQ(info.getColumn(1).getInt(), isKey ? 1 : 0) << actual.back() << ": not null";
        EXPECT_EQ(info.getColumn(2).getInt(), isKey ? 1 : 0) << actual.back() << ": primary key";
        EXPECT_EQ(info.getColumn(3).getInt(), 1) << actual.back() << " has a default";
    }
    EXPECT_EQ(actual, expected);
}

// typeof gives the storage class of the value, not the declared type. DateTimeStamp is declared
// bigint, yet its value stays text, because SQLite's integer affinity converts only text that
// looks like a number.
TEST_F(BatteryDatabaseTest, ValuesAreStoredInTheirStorageClasses)
{
    const BatteryItemPtr item = AddSample(20240315, 754);
    SQLite::Database file = OpenFile();
    SQLite::Statement query(file,
                            "SELECT typeof(_id), typeof(DateTimeStamp), typeof(Date), typeof(Time),"
                            " typeof(TimeRangeGroup), typeof(BatteryStatus), typeof(DesignCapacityInMilliwattHours),"
                            " typeof(FullChargeCapacityInMilliwattHours), typeof(RemainingCapacityInMilliwattHours),"
                            " typeof(ChargeRateInMilliwatts), typeof(Percentage), BatteryStatus, Percentage"
                            " FROM BatteryItem");
    ASSERT_TRUE(query.executeStep());
    const char* const expected[] = {"integer", "text",    "integer", "integer", "integer", "text",
                                    "integer", "integer", "integer", "integer", "real"};
    // Covers columns 0 to 10, the typeof results; columns 11 and 12 hold the plain values checked
    // after the loop.
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        EXPECT_EQ(query.getColumn(i).getString(), expected[i]) << "column " << i;
    }
    EXPECT_EQ(query.getColumn(11).getString(), "Discharging");
    EXPECT_EQ(query.getColumn(12).getDouble(), 50.0);
}

// Two hours ahead of UTC: stored as UTC text, read back as the same instant in local time.
TEST_F(BatteryDatabaseTest, TimeStampsAreStoredAsUtcTextAndReadBackToTheTick)
{
    // POSIX zone strings count hours west of UTC, so the minus sign puts local time ahead. The
    // zone has to be set before any local time is converted.
    const TestSupport::ScopedEnvironment zone("TZ", "UTC-2");
    // The stamp goes in, stored is the raw text expected in the column, and local is what a read
    // must give back.
    struct Case {
        const char* name;
        DateTime stamp;
        const char* stored;
        DateTime local;
    };
    // Both name the same instant in this zone: 10:00 local less two hours is 08:00 UTC. A tick is
    // 100 nanoseconds, so adding 1,234,567 ticks gives the fraction .1234567. In the last case
    // 01:30 on 1 January becomes 23:30 on 31 December of the year before.
    const DateTime tenLocal(2016, 11, 2, 10, 0, 0, 0, DateTimeKind::Local);
    const DateTime eightUtc(2016, 11, 2, 8, 0, 0, 0, DateTimeKind::Utc);
    const Case cases[] = {
        {"whole seconds", tenLocal, "2016-11-02T08:00:00.0000000Z", tenLocal},
        {"seven-digit fraction", tenLocal.AddTicks(1'234'567), "2016-11-02T08:00:00.1234567Z",
         tenLocal.AddTicks(1'234'567)},
        {"last tick of a second", tenLocal.AddTicks(9'999'999), "2016-11-02T08:00:00.9999999Z",
         tenLocal.AddTicks(9'999'999)},
        {"a UTC time is stored as it is", eightUtc.AddTicks(1), "2016-11-02T08:00:00.0000001Z", tenLocal.AddTicks(1)},
        {"unspecified counts as local", tenLocal.WithKind(DateTimeKind::Unspecified), "2016-11-02T08:00:00.0000000Z",
         tenLocal},
        {"the UTC day before", DateTime(2017, 1, 1, 1, 30, 0, 0, DateTimeKind::Local), "2016-12-31T23:30:00.0000000Z",
         DateTime(2017, 1, 1, 1, 30, 0, 0, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatteryItemPtr item = Sample(20161102);
        item->SetDateTimeStamp(c.stamp);
        Await(database_.Add(item));
        EXPECT_EQ(StoredStampOf(item->Id()), c.stored);
        const BatteryItemPtr read = Await(database_.LoadBatteryById(item->Id()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->DateTimeStamp().Ticks(), c.local.Ticks());
        // Ticks say nothing about the kind, so a read that returned the right number marked as UTC
        // would pass the line above and fail here.
        EXPECT_EQ(read->DateTimeStamp().Kind(), DateTimeKind::Local);
    }
    // Key 1 is the row of the first case. Its hour must be the local 10, not the stored 8.
    const BatteryItemPtr first = Await(database_.LoadBatteryById(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DateTimeStamp().Hour(), 10);
}

// Samples stamped from the clock while clocks go back: the repeated hour is stored as the
// instants it was, not an hour late.
TEST_F(BatteryDatabaseTest, ClockStampsAcrossTheAutumnChangeAreStoredAtTheirInstant)
{
    // In Berlin the clocks go back at 01:00 UTC on this day, from 03:00 to 02:00, so local times
    // from 02:00 to 03:00 occur twice.
    const TestSupport::ScopedEnvironment zone("TZ", "Europe/Berlin");
    const DateTime first(2026, 10, 25, 0, 0, 0, 0, DateTimeKind::Utc);
    const auto clock = std::make_shared<Platform::FakeClock>(first);
    const Platform::ScopedClockOverride scoped(clock);
    // Steps of ten minutes run from 00:00 to 04:00 UTC, through both passes of the repeated hour
    // and out the other side. Step 3 is 00:30 UTC and step 9 is 01:30 UTC, yet both read 02:30 on
    // a local clock.
    for (int step = 0; step <= 24; ++step) {
        const DateTime utc = first.AddMinutes(10.0 * step);
        // The clock must be moved before DateTime::Now is called below, as the stamp comes from
        // it.
        clock->SetUtc(utc);
        const BatteryItemPtr item = Sample(20261025);
        item->SetDateTimeStamp(DateTime::Now());
        Await(database_.Add(item));
        // The expected text is formatted from the UTC value and never passes through local time,
        // so taking the wrong pass of the repeated hour shows up as a one-hour difference.
        EXPECT_EQ(StoredStampOf(item->Id()), utc.ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ",
                                                          Platform::Globalization::CultureInfo::InvariantCulture()));
    }
}

TEST_F(BatteryDatabaseTest, StampThatIsNotTheStoredFormFailsTheRead)
{
    const BatteryItemPtr item = AddSample(20240315);
    // The connection is a temporary that closes at the end of this statement, before the read
    // starts. The new text lacks the T, the seconds, the fraction and the Z of the stored form.
    OpenFile().exec("UPDATE BatteryItem SET DateTimeStamp = '2024-03-15 10:00'");
    EXPECT_THROW(Await(database_.LoadBatteryById(item->Id())), std::runtime_error);
    // The read failed after the row was found, so this shows that the gate is also released when
    // turning a row into a record throws.
    EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u);
}

TEST_F(BatteryDatabaseTest, AddSetsTheNewKeyAndKeysOnlyGrow)
{
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(AddSample(20240101 + i)->Id());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));

    // Key 3 is the highest, which is the telling case: without autoincrement SQLite would take the
    // largest remaining key plus one and hand out 3 again.
    OpenFile().exec("DELETE FROM BatteryItem WHERE _id = 3");
    EXPECT_EQ(AddSample(20240104)->Id(), 4) << "the key of the deleted newest row came back";

    // Deleting every row must leave the counter in sqlite_sequence alone. It stands at 4 here, so
    // the next key is 5.
    database_.DeleteAll();
    EXPECT_EQ(AddSample(20240105)->Id(), 5) << "the keys started again after every row was deleted";
    EXPECT_EQ(RowCount(), 1);
}

TEST_F(BatteryDatabaseTest, EverySampleValueRoundTrips)
{
    // The values sit at the edges: 1439 is the last minute of a day, and the capacities below take
    // a negative number, the largest 32-bit integer and zero. A narrower type or a special meaning
    // for zero would show.
    const BatteryItemPtr item = Sample(20231231, 1439, 99.99);
    item->SetBatteryStatus("Charging");
    item->SetDesignCapacityInMilliwattHours(-1);
    item->SetFullChargeCapacityInMilliwattHours(2'147'483'647);
    item->SetRemainingCapacityInMilliwattHours(0);
    item->SetChargeRateInMilliwatts(123);
    Await(database_.Add(item));
    const BatteryItemPtr read = Await(database_.LoadBatteryById(item->Id()));
    ASSERT_NE(read, nullptr);
    ExpectSameSample(*read, *item);
}

// Only a row equal in its time stamp (to the tick) and in every value is the same sample.
TEST_F(BatteryDatabaseTest, AddUnlessStoredSkipsOnlyAnEqualRow)
{
    const BatteryItemPtr stored = AddSample(20240315, 754);
    struct Case {
        const char* name;
        std::function<void(BatteryItem&)> change;
        bool added;
    };
    // Each case but the first changes a single value, so a column left out of the comparison fails
    // under its own name.
    const Case cases[] = {
        {"equal", [](BatteryItem&) {}, false},
        {"a tick later", [](BatteryItem& b) { b.SetDateTimeStamp(b.DateTimeStamp().AddTicks(1)); }, true},
        {"date", [](BatteryItem& b) { b.SetDate(20240316); }, true},
        {"time", [](BatteryItem& b) { b.SetTime(755); }, true},
        {"slot", [](BatteryItem& b) { b.SetTimeRangeGroup(76); }, true},
        {"status", [](BatteryItem& b) { b.SetBatteryStatus("Charging"); }, true},
        {"design", [](BatteryItem& b) { b.SetDesignCapacityInMilliwattHours(1); }, true},
        {"full", [](BatteryItem& b) { b.SetFullChargeCapacityInMilliwattHours(1); }, true},
        {"remaining", [](BatteryItem& b) { b.SetRemainingCapacityInMilliwattHours(1); }, true},
        {"rate", [](BatteryItem& b) { b.SetChargeRateInMilliwatts(1); }, true},
        {"percentage", [](BatteryItem& b) { b.SetPercentage(50.01); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatteryItemPtr record = Sample(20240315, 754);
        c.change(*record);
        const std::int64_t before = RowCount();
        EXPECT_EQ(Await(database_.AddUnlessStored(record)), c.added);
        EXPECT_EQ(RowCount(), before + (c.added ? 1 : 0));
        // Compares two truth values: the record must carry the stored row's key exactly when it
        // was not added. AddUnlessStored therefore sets the key in both outcomes, from the row it
        // found or from the new one.
        EXPECT_EQ(record->Id() == stored->Id(), !c.added) << "the key of the row that holds it";
        // StoredKey has to draw the same line as AddUnlessStored: equal for the same sample,
        // different after a change to one value.
        EXPECT_EQ(BatteryDatabase::StoredKey(*record) == BatteryDatabase::StoredKey(*stored), !c.added);
        if (c.added) {
            EXPECT_FALSE(Await(database_.AddUnlessStored(Sample(20240315, 754)))) << "the first row still matches";
            const BatteryItemPtr again = Sample(20240315, 754);
            c.change(*again);
            EXPECT_FALSE(Await(database_.AddUnlessStored(again))) << "nor is the new one stored twice";
            // Puts the table back to the one stored row for the next case. The old key is cleared
            // and Add writes a new one into the same object, so the comparison with stored->Id()
            // stays right: after the second case it has gone from 1 to 3. The equal case adds no
            // row and needs no reset.
            database_.DeleteAll();
            stored->SetId(0);
            Await(database_.Add(stored));
        }
    }
    EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u);
}

// A row of an older table has NULL where a column was added later; a record never matches it.
TEST_F(BatteryDatabaseTest, AddUnlessStoredStoresARecordBesideARowWithNulls)
{
    const BatteryItemPtr stored = AddSample(20240315, 754);
    // All other values stay equal to the new record, so the NULL status alone keeps the row from
    // matching.
    OpenFile().exec("UPDATE BatteryItem SET BatteryStatus = NULL");
    EXPECT_TRUE(Await(database_.AddUnlessStored(Sample(20240315, 754))));
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(BatteryDatabaseTest, QueriesByDateIncludeTheBoundary)
{
    // Dates, in the order added: ids 1 to 5.
    for (const std::int32_t date : {20240101, 20240102, 20240102, 20240103, 20240201}) {
        AddSample(date);
    }
    // The queries are held as callables, so each task starts in the loop below, one after the
    // other, and not while the cases are being built.
    struct Case {
        const char* name;
        std::function<Framework::Task<BatteryItemList>()> query;
        std::vector<std::int32_t> ids;
    };
    // Dates are numbers of the form year, month, day, so their numeric order is their calendar
    // order. 20240104 has no row and lies between 20240103 and 20240201, which leaves only id 5
    // from there on.
    const Case cases[] = {
        {"range from the first date", [&] { return database_.LoadBatteryByDateRange(20240101); }, {1, 2, 3, 4, 5}},
        {"range from a stored date", [&] { return database_.LoadBatteryByDateRange(20240102); }, {2, 3, 4, 5}},
        {"range from a date between", [&] { return database_.LoadBatteryByDateRange(20240104); }, {5}},
        {"range after the last date", [&] { return database_.LoadBatteryByDateRange(20240202); }, {}},
        {"one date with two rows", [&] { return database_.LoadBatteryByDate(20240102); }, {2, 3}},
        {"the last date", [&] { return database_.LoadBatteryByDate(20240201); }, {5}},
        {"a date without rows", [&] { return database_.LoadBatteryByDate(20240104); }, {}},
    };
    for (const Case& c : cases) {
        // The ids are sorted first, so this test fixes which rows come back and not their order.
        EXPECT_EQ(SortedIds(Await(c.query())), c.ids) << c.name;
    }
}

TEST_F(BatteryDatabaseTest, RemoveFromDateDeletesUpToAndIncludingTheDate)
{
    struct Case {
        const char* name;
        std::int32_t fromdate;
        std::vector<std::int32_t> remaining;
    };
    // The method name could be read as deleting from the date onwards, but the rows at or before
    // the date go: 20240102 takes ids 1 to 3 and leaves 4.
    const Case cases[] = {
        {"before every row", 20231231, {1, 2, 3, 4}},
        {"a stored date", 20240102, {4}},
        {"after every row", 20240301, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case deletes rows and counts on keys starting at 1, so each one gets a home and a
        // database of its own.
        const TestSupport::TempHome caseHome;
        BatteryDatabase caseDatabase;
        caseDatabase.Initialize();
        for (const std::int32_t date : {20240101, 20240102, 20240102, 20240103}) {
            Await(caseDatabase.Add(Sample(date)));
        }
        Await(caseDatabase.RemoveFromDate(c.fromdate));
        EXPECT_EQ(SortedIds(Await(caseDatabase.LoadBatteryItems())), c.remaining);
    }
}

// Each delete is its own statement: the ones before a failing delete stay done.
TEST_F(BatteryDatabaseTest, RemoveFromDateStopsAtAFailingDeleteAndKeepsTheEarlierOnes)
{
    // All five rows have the same date and are due for deletion, with keys 1 to 5.
    for (int i = 0; i < 5; ++i) {
        AddSample(20240101);
    }
    // RAISE(ABORT) undoes only the statement that set it off. Rows 1 and 2 went in statements of
    // their own and stay deleted, unless the whole removal runs in one transaction, which would
    // bring them back and fail this test.
    OpenFile().exec("CREATE TRIGGER Refuse BEFORE DELETE ON BatteryItem WHEN old._id = 3"
                    " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    // Written out as try and catch because the message is checked too: another SQLite error would
    // also be an SQLite::Exception.
    try {
        Await(database_.RemoveFromDate(20240101));
        ADD_FAILURE() << "the remove did not fail";
    } catch (const SQLite::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("refused by the test"), std::string::npos) << error.what();
    }
    // Rows 4 and 5 are still there, so the removal works in key order and ends at the first
    // failure.
    EXPECT_EQ(SortedIds(Await(database_.LoadBatteryItems())), (std::vector<std::int32_t>{3, 4, 5}));
}

TEST_F(BatteryDatabaseTest, LoadBatteryByIdGivesTheRowOrNone)
{
    AddSample(20240101, 60);
    const BatteryItemPtr second = AddSample(20240102, 120);
    const BatteryItemPtr read = Await(database_.LoadBatteryById(second->Id()));
    ASSERT_NE(read, nullptr);
    ExpectSameSample(*read, *second);
    EXPECT_NE(read, second) << "a read gives a new record";
    // Only keys 1 and 2 exist, so 3 is the first unused one. A key without a row gives a null
    // pointer and no exception.
    for (const std::int32_t missing : {0, -1, 3, 1000}) {
        EXPECT_EQ(Await(database_.LoadBatteryById(missing)), nullptr) << missing;
    }
}

TEST_F(BatteryDatabaseTest, LoadBatteryByTimeRangeGroupNeedsBothTheSlotAndTheDate)
{
    // A slot spans ten minutes: the minute divided by ten, rounded down. So 609 gives 60 and 615
    // gives 61.
    AddSample(20240101, 600); // slot 60
    AddSample(20240101, 615); // slot 61
    AddSample(20240102, 605); // slot 60
    AddSample(20240101, 609); // slot 60 again: second in row order
    struct Case {
        std::int32_t rangeGroup;
        std::int32_t date;
        std::int32_t id; // 0: none
    };
    // Rows 1 and 4 both match slot 60 on 20240101, and the first is expected. Slot 61 on 20240102
    // pairs a slot and a date that each exist but never together, so a query that dropped either
    // condition would find a row.
    const Case cases[] = {{60, 20240101, 1}, {61, 20240101, 2}, {60, 20240102, 3},
                          {61, 20240102, 0}, {62, 20240101, 0}, {60, 20240103, 0}};
    for (const Case& c : cases) {
        const BatteryItemPtr found = Await(database_.LoadBatteryByTimeRangeGroup(c.rangeGroup, c.date));
        // Keys start at 1, so 0 can stand for no row.
        EXPECT_EQ(found ? found->Id() : 0, c.id) << c.rangeGroup << " on " << c.date;
    }
}

TEST_F(BatteryDatabaseTest, UpdateWritesEveryColumnOfThatRowOnly)
{
    const BatteryItemPtr changed = AddSample(20240101, 60);
    // Shares its date with the changed row, so an update that matched on the date and not on the
    // key would overwrite it.
    const BatteryItemPtr other = AddSample(20240101, 70);

    // Seven milliseconds are 70,000 ticks and eight more make 70,008, so the fraction is .0070008.
    // Losing its zeros or its last digit would change the ticks read back.
    changed->SetDateTimeStamp(DateTime(2024, 2, 3, 4, 5, 6, 7, DateTimeKind::Local).AddTicks(8));
    changed->SetDate(20240203);
    changed->SetTime(245);
    changed->SetTimeRangeGroup(24);
    changed->SetBatteryStatus("Charging");
    // The four numbers differ from one another, so two columns swapped in the statement cannot go
    // unnoticed.
    changed->SetDesignCapacityInMilliwattHours(1);
    changed->SetFullChargeCapacityInMilliwattHours(2);
    changed->SetRemainingCapacityInMilliwattHours(3);
    changed->SetChargeRateInMilliwatts(4);
    changed->SetPercentage(12.34);
    Await(database_.Update(changed));

    const BatteryItemPtr readChanged = Await(database_.LoadBatteryById(changed->Id()));
    const BatteryItemPtr readOther = Await(database_.LoadBatteryById(other->Id()));
    ASSERT_NE(readChanged, nullptr);
    ASSERT_NE(readOther, nullptr);
    ExpectSameSample(*readChanged, *changed);
    ExpectSameSample(*readOther, *other);
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(BatteryDatabaseTest, LoadBatteryItemsGivesEveryRowByDate)
{
    // Added out of date order, so rows returned by key would fail. The repeated date shows that
    // equal dates are both kept.
    for (const std::int32_t date : {20240105, 20240101, 20240103, 20240102, 20240101}) {
        AddSample(date);
    }
    std::vector<std::int32_t> dates;
    for (const BatteryItemPtr& item : Await(database_.LoadBatteryItems())) {
        dates.push_back(item->Date());
    }
    EXPECT_EQ(dates, (std::vector<std::int32_t>{20240101, 20240101, 20240102, 20240103, 20240105}));
}

TEST_F(BatteryDatabaseTest, IsEmptyFollowsAddAndDeleteAll)
{
    // Asked before, between and after the changes, so an answer remembered from an earlier call
    // would fail.
    EXPECT_TRUE(Await(database_.IsEmpty()));
    AddSample(20240101);
    AddSample(20240102);
    EXPECT_FALSE(Await(database_.IsEmpty()));
    database_.DeleteAll();
    EXPECT_TRUE(Await(database_.IsEmpty()));
    EXPECT_EQ(RowCount(), 0);
}

TEST_F(BatteryDatabaseTest, EmptyTableGivesEmptyListsAndNone)
{
    EXPECT_TRUE(Await(database_.IsEmpty()));
    EXPECT_TRUE(Await(database_.LoadBatteryItems()).empty());
    EXPECT_TRUE(Await(database_.LoadBatteryByDateRange(0)).empty());
    EXPECT_TRUE(Await(database_.LoadBatteryByDate(20240101)).empty());
    EXPECT_EQ(Await(database_.LoadBatteryById(1)), nullptr);
    EXPECT_EQ(Await(database_.LoadBatteryByTimeRangeGroup(60, 20240101)), nullptr);
    // The date lies after any sample, so this asks for everything to be removed when there is no
    // row to remove.
    EXPECT_NO_THROW(Await(database_.RemoveFromDate(99991231)));
    // This sample was never added, so no row has its key. Such an update does nothing: it neither
    // throws nor inserts, as the final row count shows.
    EXPECT_NO_THROW(Await(database_.Update(Sample(20240101))));
    EXPECT_NO_THROW(database_.DeleteAll());
    EXPECT_EQ(RowCount(), 0);
}

// An older table, made by hand without two of the columns, keeps its row.
TEST(BatteryDatabaseSchemaTest, InitializeOnAnExistingTableKeepsRowsAndAddsMissingColumns)
{
    const TestSupport::TempHome home;
    BatteryDatabase database;
    {
        // The inner scope closes this connection before Initialize changes the table. The CREATE
        // text below leaves out BatteryStatus and Percentage.
        SQLite::Database file(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        file.exec("CREATE TABLE \"BatteryItem\" (\"_id\" integer primary key autoincrement not null,"
                  " \"DateTimeStamp\" bigint, \"Date\" integer, \"Time\" integer, \"TimeRangeGroup\" integer,"
                  " \"DesignCapacityInMilliwattHours\" integer, \"FullChargeCapacityInMilliwattHours\" integer,"
                  " \"RemainingCapacityInMilliwattHours\" integer, \"ChargeRateInMilliwatts\" integer)");
        file.exec("INSERT INTO BatteryItem (DateTimeStamp, Date, Time, TimeRangeGroup, DesignCapacityInMilliwattHours,"
                  " FullChargeCapacityInMilliwattHours, RemainingCapacityInMilliwattHours, ChargeRateInMilliwatts)"
                  " VALUES ('2016-11-02T08:00:00.0000000Z', 20161102, 600, 60, 57000, 51300, 25650, 7250)");
    }
    database.Initialize();
    database.Initialize(); // a second time finds nothing to add

    SQLite::Database file(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY);
    std::vector<std::string> columns;
    SQLite::Statement info(file, "SELECT name || ' ' || type FROM pragma_table_info('BatteryItem') ORDER BY cid");
    while (info.executeStep()) {
        columns.push_back(info.getColumn(0).getString());
    }
    // Nine columns from the older table and two added. The new ones are looked up by name and
    // type, as SQLite appends added columns at the end and the order differs from that of a fresh
    // table.
    EXPECT_EQ(columns.size(), 11u);
    EXPECT_NE(std::find(columns.begin(), columns.end(), "BatteryStatus varchar"), columns.end());
    EXPECT_NE(std::find(columns.begin(), columns.end(), "Percentage float"), columns.end());

    const BatteryItemPtr kept = SamplesDatabaseFixture::Await(database.LoadBatteryById(1));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Date(), 20161102);
    EXPECT_EQ(kept->RemainingCapacityInMilliwattHours(), 25650);
    // The kept row has no value for the added columns; a read must turn that into an empty text
    // and zero and not fail.
    EXPECT_EQ(kept->BatteryStatus(), "");
    EXPECT_EQ(kept->Percentage(), 0.0);

    // A row can also be written to the extended table, and its key follows the kept row's.
    const BatteryItemPtr added = std::make_shared<BatteryItem>();
    added->SetPercentage(42.5);
    SamplesDatabaseFixture::Await(database.Add(added));
    EXPECT_EQ(added->Id(), 2);
}

TEST(BatteryDatabaseSchemaTest, DropWithoutTableSucceedsAndDropRemovesTheTable)
{
    const TestSupport::TempHome home;
    BatteryDatabase database;
    EXPECT_NO_THROW(database.Drop()) << "no file yet";
    EXPECT_NO_THROW(database.Drop()) << "a file without the table";
    database.Initialize();
    SamplesDatabaseFixture::Await(database.Add(SamplesDatabaseFixture::Sample(20240101)));
    database.Drop();
    SQLite::Database file(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY);
    EXPECT_FALSE(file.tableExists("BatteryItem"));
    // The same object can make its table again after a drop, and the new table must not bring the
    // old row back.
    database.Initialize();
    EXPECT_TRUE(SamplesDatabaseFixture::Await(database.IsEmpty()));
}

// Rows are renamed away under the time of the move, a second move in the same second gets a name
// of its own, and an empty or missing table leaves nothing behind.
TEST(BatteryDatabaseSchemaTest, SetAsideTableKeepsRowsUnderANewNameAndDropsAnEmptyTable)
{
    const TestSupport::TempHome home;
    // The clock stands still, so both moves below fall in the same second, and the time in the
    // expected names is known: 03:04:05 on 2 January 2027 gives 20270102T030405Z.
    const Platform::ScopedClockOverride clock(
        std::make_shared<Platform::FakeClock>(DateTime(2027, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc)));
    BatteryDatabase database;
    // Opens a new connection on each call to see the current state. sqlite_sequence is left out
    // because SQLite keeps it after the table that needed it is gone. A read-only open does not
    // create a file, so one must exist by the first call.
    const auto tables = [] {
        SQLite::Database file(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY);
        std::vector<std::string> names;
        SQLite::Statement query(file, "SELECT name FROM sqlite_master WHERE type = 'table'"
                                      " AND name <> 'sqlite_sequence' ORDER BY name");
        while (query.executeStep()) {
            names.push_back(query.getColumn(0).getString());
        }
        return names;
    };
    // The table name is quoted because kept names contain dots and hyphens.
    const auto rows = [](const std::string& table) {
        SQLite::Database file(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY);
        return file.execAndGet("SELECT group_concat(Date) FROM \"" + table + "\"").getString();
    };

    database.SetAsideTable();
    EXPECT_EQ(tables(), std::vector<std::string>{}) << "no table: nothing to keep";
    database.Initialize();
    database.SetAsideTable();
    EXPECT_EQ(tables(), std::vector<std::string>{}) << "an empty table is dropped";

    // Initialize is needed in each round, since setting the table aside takes it away. The first
    // round gets the plain name; the second finds it taken and gets the ending -2.
    for (const std::int32_t date : {20240101, 20240202}) {
        database.Initialize();
        SamplesDatabaseFixture::Await(database.Add(SamplesDatabaseFixture::Sample(date)));
        database.SetAsideTable();
    }
    // Makes a fresh table beside the two kept ones. Their dates below show that the second move
    // did not overwrite the first.
    database.Initialize();
    EXPECT_EQ(tables(), (std::vector<std::string>{"BatteryItem", "BatteryItem.kept-20270102T030405Z",
                                                  "BatteryItem.kept-20270102T030405Z-2"}));
    EXPECT_EQ(rows("BatteryItem.kept-20270102T030405Z"), "20240101");
    EXPECT_EQ(rows("BatteryItem.kept-20270102T030405Z-2"), "20240202");
    EXPECT_TRUE(SamplesDatabaseFixture::Await(database.IsEmpty()));
}

TEST(BatteryDatabaseSchemaTest, LocalFolderIsMadeWhenMissing)
{
    const TestSupport::TempHome home;
    BatteryDatabase database;
    // Removed after the object is made, so Initialize itself has to create the folder: SQLite
    // creates a missing file but not a missing directory.
    std::filesystem::remove_all(std::filesystem::path(Shared::StringsConstant::BattryDatabase()).parent_path());
    database.Initialize();
    EXPECT_TRUE(std::filesystem::is_regular_file(Shared::StringsConstant::BattryDatabase()));
}

// The samples are the user's own: the file and the journal of every write are owner-only,
// whatever the umask lets through, and a file left wider by an earlier build is narrowed.
TEST(BatteryDatabaseSchemaTest, FileAndJournalAreOwnerOnly)
{
    const TestSupport::TempHome home;
    // Under this mask a file created with SQLite's default mode would be 0644, so the expected
    // 0600 cannot come from the umask.
    const ::mode_t previous = ::umask(022);
    // The umask belongs to the whole process, so the destructor puts it back even when an
    // exception ends the test early.
    struct RestoreUmask {
        ::mode_t mask;
        ~RestoreUmask() { ::umask(mask); }
    } restore{previous};
    const std::filesystem::path path = Shared::StringsConstant::BattryDatabase();
    // Gives the permission bits only, or -1 when the file is missing, so a journal that was never
    // written fails the check too.
    const auto mode = [](const std::filesystem::path& file) {
        struct ::stat status {};
        return ::stat(file.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
    };

    BatteryDatabase database;
    database.Initialize();
    SamplesDatabaseFixture::Await(database.Add(SamplesDatabaseFixture::Sample(20240101)));
    EXPECT_EQ(mode(path), 0600);
    {
        // A write caught with its journal on the disk: SQLite gives the journal the file's mode.
        SQLite::Database file(path.string(), SQLite::OPEN_READWRITE, 5'000);
        // Selects the rollback journal, which exists as a file beside the database only while a
        // write is under way. The open transaction below keeps it there long enough to be
        // examined.
        file.exec("PRAGMA journal_mode = DELETE");
        file.exec("BEGIN IMMEDIATE");
        file.exec("DELETE FROM BatteryItem");
        EXPECT_EQ(mode(path.string() + "-journal"), 0600);
        // Undoes the delete, as the load further down expects the one row to be there still.
        file.exec("ROLLBACK");
    }

    // Widens the file by hand. A plain load must be enough to narrow it again, without another
    // Initialize.
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    EXPECT_TRUE(SamplesDatabaseFixture::Await(database.LoadBatteryItems()).size() == 1);
    EXPECT_EQ(mode(path), 0600);
}

// Without the table every operation fails with SQLite's own error, and nothing holds the gate.
TEST_F(BatteryDatabaseTest, OperationsWithoutTheTableFailWithSqlitesError)
{
    // Added before the drop so that Update gets a record with a real key and fails for want of the
    // table alone.
    const BatteryItemPtr stored = AddSample(20240101);
    database_.Drop();
    // The operations return different types; wrapping each in a callable without a result lets
    // them share one table of cases.
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Add", [&] { Await(database_.Add(Sample(20240101))); }},
        {"Update", [&] { Await(database_.Update(stored)); }},
        {"LoadBatteryItems", [&] { Await(database_.LoadBatteryItems()); }},
        {"LoadBatteryById", [&] { Await(database_.LoadBatteryById(1)); }},
        {"LoadBatteryByTimeRangeGroup", [&] { Await(database_.LoadBatteryByTimeRangeGroup(60, 20240101)); }},
        {"LoadBatteryByDateRange", [&] { Await(database_.LoadBatteryByDateRange(20240101)); }},
        {"LoadBatteryByDate", [&] { Await(database_.LoadBatteryByDate(20240101)); }},
        {"IsEmpty", [&] { Await(database_.IsEmpty()); }},
        {"RemoveFromDate", [&] { Await(database_.RemoveFromDate(20240101)); }},
        {"DeleteAll", [&] { database_.DeleteAll(); }},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name << " did not fail";
        } catch (const SQLite::Exception& error) {
            EXPECT_EQ(error.getErrorCode(), 1) << c.name; // SQLITE_ERROR
            EXPECT_NE(std::string(error.what()).find("no such table: BatteryItem"), std::string::npos)
                << c.name << ": " << error.what();
        }
        // Checked after each case, so a gate left held is reported under the operation that held
        // it and not under a later one.
        EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u) << c.name;
    }
}

TEST(BatteryDatabaseSchemaTest, FileThatCannotBeOpenedFailsEveryKindOfOperation)
{
    const TestSupport::TempHome home;
    BatteryDatabase database;
    // A directory at the file's own path cannot be opened as a database, whatever rights the user
    // running the test has.
    std::filesystem::create_directories(Shared::StringsConstant::BattryDatabase());
    EXPECT_THROW(database.Initialize(), SQLite::Exception);
    // Initialize is called directly and IsEmpty through a task, so the failure to open is seen on
    // both routes.
    EXPECT_THROW(SamplesDatabaseFixture::Await(database.IsEmpty()), SQLite::Exception);
    EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u);
}

TEST_F(BatteryDatabaseTest, MissingSampleFailsTheTask)
{
    // A null record must be refused without leaving the gate held or a row in the table, as the
    // last two checks confirm.
    EXPECT_THROW(Await(database_.Add(nullptr)), std::invalid_argument);
    EXPECT_THROW(Await(database_.Update(nullptr)), std::invalid_argument);
    EXPECT_EQ(DBOperation::DatabaseOperation().CurrentCount(), 1u);
    EXPECT_EQ(RowCount(), 0);
}

} // namespace
