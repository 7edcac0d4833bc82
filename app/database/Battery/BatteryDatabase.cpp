#include "app/database/Battery/BatteryDatabase.h"

#include "app/database/DBOperation.h"
#include "framework/async/SemaphoreGuard.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/LocalZone.h"
#include "platform/foundation/UtcStamp.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/DamagedStore.h"
#include "shared/StringsConstant.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zandrell::Database::Battery {

namespace {

using Framework::Task;
using Framework::ThreadPool;
using Models::Battery::BatteryItem;
using Models::Battery::BatteryItemList;
using Models::Battery::BatteryItemPtr;
using Platform::DateTime;

// No object-relational layer exists here, so the SQL is written by hand: the table is declared
// as such a layer derives it from BatteryItem, one column per property in declaration order.
struct ColumnDeclaration {
    std::string_view name;
    std::string_view type;
};

constexpr std::string_view KeyColumn = "_id";
constexpr std::string_view KeyConstraints = " primary key autoincrement not null";
constexpr ColumnDeclaration Columns[] = {
    {KeyColumn, "integer"},
    {"DateTimeStamp", "bigint"},
    {"Date", "integer"},
    {"Time", "integer"},
    {"TimeRangeGroup", "integer"},
    {"BatteryStatus", "varchar"},
    {"DesignCapacityInMilliwattHours", "integer"},
    {"FullChargeCapacityInMilliwattHours", "integer"},
    {"RemainingCapacityInMilliwattHours", "integer"},
    {"ChargeRateInMilliwatts", "integer"},
    {"Percentage", "float"},
};
constexpr std::string_view Table = "\"BatteryItem\"";

// UTC, whatever the declared type says: the text does not read as a number, so SQLite keeps it.
constexpr std::string_view StampFormat = Platform::UtcStamp::Format;

// Only this process opens the file and the gate orders its own operations, so a lock is met
// only from the start-up's synchronous calls or a tool looking at the file: wait, do not fail.
constexpr int BusyTimeoutMs = 5'000;

std::string Quoted(std::string_view name)
{
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.append(1, '"').append(name).append(1, '"');
    return quoted;
}

std::string Declaration(const ColumnDeclaration& column)
{
    return Quoted(column.name) + " " + std::string(column.type) +
           std::string(column.name == KeyColumn ? KeyConstraints : std::string_view());
}

// The columns from `first` on, each made into text and joined by the separator.
template <class Format>
std::string Join(std::size_t first, std::string_view separator, Format format)
{
    std::string text;
    for (std::size_t i = first; i < std::size(Columns); ++i) {
        text += (i == first ? std::string_view() : separator);
        text += format(Columns[i]);
    }
    return text;
}

std::string QuotedName(const ColumnDeclaration& column)
{
    return Quoted(column.name);
}

const std::string& CreateTableSql()
{
    static const std::string sql =
        "CREATE TABLE IF NOT EXISTS " + std::string(Table) + " (" + Join(0, ", ", Declaration) + ")";
    return sql;
}

std::string SelectWhere(std::string_view condition)
{
    static const std::string select = "SELECT " + Join(0, ", ", QuotedName) + " FROM " + std::string(Table);
    return select + (condition.empty() ? "" : " WHERE ") + std::string(condition);
}

// Every column but the key, which SQLite assigns.
const std::string& InsertSql()
{
    static const std::string sql = "INSERT INTO " + std::string(Table) + " (" + Join(1, ", ", QuotedName) +
                                   ") VALUES (" + Join(1, ", ", [](const ColumnDeclaration&) { return "?"; }) + ")";
    return sql;
}

// Rows are looked up by day and minute: the import's check for a stored copy of a record, and
// the start-up's load of the recent days. A sample is stored about once per percent, so the
// index costs an insert little.
constexpr std::string_view Index = "\"BatteryItem_Date_Time\"";

const std::string& CreateIndexSql()
{
    static const std::string sql =
        "CREATE INDEX IF NOT EXISTS " + std::string(Index) + " ON " + std::string(Table) + " (\"Date\", \"Time\")";
    return sql;
}

// The key of a row that holds the values bound as in BindRow; "Date" and "Time" lead, for the index.
const std::string& FindStoredSql()
{
    static const std::string sql = [] {
        std::string conditions = Quoted(Columns[2].name) + " = ?2 AND " + Quoted(Columns[3].name) + " = ?3";
        // IS: a NULL that SQLite stored (for a not-a-number) matches itself, as in StoredKey.
        for (std::size_t i = 1; i < std::size(Columns); ++i) {
            if (i != 2 && i != 3) {
                conditions += " AND " + Quoted(Columns[i].name) + " IS ?" + std::to_string(i);
            }
        }
        return "SELECT " + Quoted(KeyColumn) + " FROM " + std::string(Table) + " WHERE " + conditions + " LIMIT 1";
    }();
    return sql;
}

const std::string& UpdateSql()
{
    static const std::string sql =
        "UPDATE " + std::string(Table) + " SET " +
        Join(1, ", ", [](const ColumnDeclaration& column) { return Quoted(column.name) + " = ?"; }) + " WHERE " +
        Quoted(KeyColumn) + " = ?";
    return sql;
}

// A record's values as they were when the operation was called, so the statement on the pool
// never reads a record that its owner may still be changing.
struct Row {
    DateTime DateTimeStamp;
    std::int32_t Date;
    std::int32_t Time;
    std::int32_t TimeRangeGroup;
    std::string BatteryStatus;
    std::int32_t DesignCapacityInMilliwattHours;
    std::int32_t FullChargeCapacityInMilliwattHours;
    std::int32_t RemainingCapacityInMilliwattHours;
    std::int32_t ChargeRateInMilliwatts;
    double Percentage;
};

const BatteryItem& Required(const BatteryItemPtr& battery)
{
    if (!battery) {
        throw std::invalid_argument("no battery sample was given");
    }
    return *battery;
}

Row Snapshot(const BatteryItem& item)
{
    return Row{item.DateTimeStamp(),
               item.Date(),
               item.Time(),
               item.TimeRangeGroup(),
               item.BatteryStatus(),
               item.DesignCapacityInMilliwattHours(),
               item.FullChargeCapacityInMilliwattHours(),
               item.RemainingCapacityInMilliwattHours(),
               item.ChargeRateInMilliwatts(),
               item.Percentage()};
}

std::string StoredStamp(const DateTime& stamp)
{
    return Platform::UtcStamp::Text(stamp);
}

// Parameters 1 to 10, in column order.
void BindRow(SQLite::Statement& statement, const Row& row)
{
    statement.bind(1, StoredStamp(row.DateTimeStamp));
    statement.bind(2, row.Date);
    statement.bind(3, row.Time);
    statement.bind(4, row.TimeRangeGroup);
    statement.bind(5, row.BatteryStatus);
    statement.bind(6, row.DesignCapacityInMilliwattHours);
    statement.bind(7, row.FullChargeCapacityInMilliwattHours);
    statement.bind(8, row.RemainingCapacityInMilliwattHours);
    statement.bind(9, row.ChargeRateInMilliwatts);
    statement.bind(10, row.Percentage);
}

DateTime ReadStamp(const SQLite::Column& column, const Platform::LocalZone& zone)
{
    if (column.isNull()) {
        return DateTime();
    }
    const std::string_view text = column.getText();
    const std::optional<DateTime> utc = Platform::UtcStamp::Parse(text);
    if (!utc) {
        throw std::runtime_error("a sample's time stamp \"" + std::string(text) + "\" is not a UTC time of the form " +
                                 std::string(StampFormat));
    }
    return zone.ToLocalTime(*utc);
}

// A new record from the current row of a SelectWhere query.
BatteryItemPtr ReadItem(const SQLite::Statement& query, const Platform::LocalZone& zone)
{
    auto item = std::make_shared<BatteryItem>();
    item->SetId(query.getColumn(0).getInt());
    item->SetDateTimeStamp(ReadStamp(query.getColumn(1), zone));
    item->SetDate(query.getColumn(2).getInt());
    item->SetTime(query.getColumn(3).getInt());
    item->SetTimeRangeGroup(query.getColumn(4).getInt());
    item->SetBatteryStatus(query.getColumn(5).getText());
    item->SetDesignCapacityInMilliwattHours(query.getColumn(6).getInt());
    item->SetFullChargeCapacityInMilliwattHours(query.getColumn(7).getInt());
    item->SetRemainingCapacityInMilliwattHours(query.getColumn(8).getInt());
    item->SetChargeRateInMilliwatts(query.getColumn(9).getInt());
    item->SetPercentage(query.getColumn(10).getDouble());
    return item;
}

template <class... Parameters>
SQLite::Statement Prepare(SQLite::Database& connection, const std::string& sql, Parameters... parameters)
{
    SQLite::Statement statement(connection, sql);
    SQLite::bind(statement, parameters...);
    return statement;
}

template <class... Parameters>
BatteryItemList QueryList(SQLite::Database& connection, const std::string& sql, Parameters... parameters)
{
    SQLite::Statement query = Prepare(connection, sql, parameters...);
    BatteryItemList items;
    const Platform::LocalZone zone; // one look at the zone for the whole list
    while (query.executeStep()) {
        items.push_back(ReadItem(query, zone));
    }
    return items;
}

// The first row in the order SQLite returns them, or none.
template <class... Parameters>
BatteryItemPtr QueryFirst(SQLite::Database& connection, const std::string& sql, Parameters... parameters)
{
    SQLite::Statement query = Prepare(connection, sql, parameters...);
    return query.executeStep() ? ReadItem(query, Platform::LocalZone()) : nullptr;
}

// The samples are the user's own. SQLite creates the file as the umask lets it and gives its
// journals the file's mode, so the file is made owner-only before SQLite first opens it, and one
// left wider (by an earlier build) is narrowed. Only the path is touched: closing a descriptor of
// our own on the file would drop the locks that SQLite's connections in this process hold on it.
void MakeOwnerOnly(const std::string& path)
{
    struct ::stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            const int created = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (created >= 0) {
                ::close(created);
            }
        }
        // Anything else is for SQLite's open to report.
        return;
    }
    if (S_ISREG(status.st_mode) && (status.st_mode & 077) != 0) {
        ::chmod(path.c_str(), status.st_mode & 0700);
    }
}

// "Never lose a sample": a laptop's battery running flat is a power cut, so every commit is
// on the disk before it returns (synchronous FULL), with the rollback journal that keeps the
// file whole after a cut. A sample is written about once per percent, so the sync costs nothing
// that matters; the write-ahead log would buy concurrent readers, which this file never has.
SQLite::Database Open(const std::string& path)
{
    Platform::Storage::ApplicationData::EnsureFolder(std::filesystem::path(path).parent_path());
    MakeOwnerOnly(path);
    // One connection per call, used only by the pool thread that runs the call: SQLite's lock
    // around every step and column read buys nothing.
    SQLite::Database connection(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
                                BusyTimeoutMs);
    connection.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    return connection;
}

// Takes the gate without holding a thread, runs the statement on a fresh connection on the
// pool, and lets the gate go on every way out, before the task completes.
template <class Statement>
auto RunGated(std::string path, ThreadPool* pool, Statement statement)
    -> Task<std::invoke_result_t<Statement&, SQLite::Database&>>
{
    Framework::SemaphoreGuard gate = co_await DBOperation::DatabaseOperation().LockAsync();
    co_return co_await pool->Run([&path, &statement] {
        SQLite::Database connection = Open(path);
        return statement(connection);
    });
}

std::string Lowered(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

const ColumnDeclaration* FindColumn(const std::string& name)
{
    // SQLite compares names without regard to ASCII case.
    const std::string lowered = Lowered(name);
    for (const ColumnDeclaration& column : Columns) {
        if (Lowered(std::string(column.name)) == lowered) {
            return &column;
        }
    }
    return nullptr;
}

// Ours is a rowid table whose key is "_id", whose columns of our names have our types, and whose
// other columns (which our inserts leave out) take NULL or a default. A missing column of ours
// is not a fault: Initialize adds it.
void CheckLayout(SQLite::Database& connection)
{
    SQLite::Statement kind(connection, "SELECT type, wr FROM pragma_table_list WHERE schema = 'main'"
                                       " AND name = 'BatteryItem' COLLATE NOCASE");
    if (!kind.executeStep()) {
        return;
    }
    const auto fail = [](const std::string& what) {
        throw BatteryDatabase::DamagedFileError("the samples file's BatteryItem is not ours: " + what);
    };
    if (kind.getColumn(0).getString() != "table" || kind.getColumn(1).getInt() != 0) {
        fail("a " + kind.getColumn(0).getString() + (kind.getColumn(1).getInt() != 0 ? " without rowid" : ""));
    }
    bool hasKey = false;
    SQLite::Statement info(connection, "SELECT name, type, \"notnull\", dflt_value IS NULL, pk"
                                       " FROM pragma_table_info('BatteryItem')");
    while (info.executeStep()) {
        const std::string name = info.getColumn(0).getString();
        const bool key = info.getColumn(4).getInt() != 0;
        if (const ColumnDeclaration* ours = FindColumn(name)) {
            if (Lowered(info.getColumn(1).getString()) != ours->type) {
                fail("column " + name + " is " + info.getColumn(1).getString());
            }
            if (key != (ours->name == KeyColumn)) {
                fail(key ? "the key includes " + name : "the key is not " + name);
            }
            hasKey = hasKey || key;
        } else if (key || (info.getColumn(2).getInt() != 0 && info.getColumn(3).getInt() != 0)) {
            fail("column " + name + " must be given on every insert");
        }
    }
    if (!hasKey) {
        fail("no key column " + std::string(KeyColumn));
    }
}

// Reads every page of the file.
void CheckPages(SQLite::Database& connection)
{
    const std::string verdict = connection.execAndGet("PRAGMA quick_check(1)").getString();
    if (verdict != "ok") {
        throw BatteryDatabase::DamagedFileError("the samples file has bad pages: " + verdict);
    }
}

// Whether SQLite's check of every page, or the layout, finds the file damaged: only asked when
// an operation met damage, so reading the whole file costs nothing in the usual case.
bool IsDamagedFile(const std::string& path)
{
    return Platform::Storage::DamagedStore::Confirm(path, [](SQLite::Database& connection) {
        try {
            CheckLayout(connection);
            return true;
        } catch (const BatteryDatabase::DamagedFileError&) {
            return false;
        }
    });
}

} // namespace

BatteryDatabase::BatteryDatabase() : BatteryDatabase(ThreadPool::Default()) {}

BatteryDatabase::BatteryDatabase(ThreadPool& pool) : dbPath_(Shared::StringsConstant::BattryDatabase()), pool_(&pool) {}

void BatteryDatabase::Initialize()
{
    SQLite::Database connection = Open(dbPath_);
    // One transaction: a table is either laid out completely or left as it was.
    SQLite::Transaction transaction(connection);
    CheckLayout(connection);
    connection.exec(CreateTableSql());
    std::set<std::string> existing;
    SQLite::Statement names = Prepare(connection, "SELECT name FROM pragma_table_info(?)", std::string("BatteryItem"));
    while (names.executeStep()) {
        // SQLite compares names without regard to ASCII case.
        existing.insert(Lowered(names.getColumn(0).getString()));
    }
    for (const ColumnDeclaration& column : Columns) {
        if (!existing.contains(Lowered(std::string(column.name)))) {
            connection.exec("ALTER TABLE " + std::string(Table) + " ADD COLUMN " + Declaration(column));
        }
    }
    connection.exec(CreateIndexSql());
    transaction.commit();
}

void BatteryDatabase::Drop()
{
    Open(dbPath_).exec("DROP TABLE IF EXISTS " + std::string(Table));
}

void BatteryDatabase::SetAsideTable()
{
    SQLite::Database connection = Open(dbPath_);
    SQLite::Transaction transaction(connection);
    CheckLayout(connection);
    if (!connection.tableExists("BatteryItem")) {
        return;
    }
    if (connection.execAndGet("SELECT EXISTS (SELECT 1 FROM " + std::string(Table) + ")").getInt() == 0) {
        connection.exec("DROP TABLE " + std::string(Table));
        transaction.commit();
        return;
    }
    // Kept only once in a long while; a bad page among its rows is the whole file's damage.
    CheckPages(connection);
    const std::string stamp =
        DateTime::UtcNow().ToString("yyyyMMddTHHmmssZ", Platform::Globalization::CultureInfo::InvariantCulture());
    std::string name = "BatteryItem.kept-" + stamp;
    for (int next = 2; connection.tableExists(name); ++next) {
        name = "BatteryItem.kept-" + stamp + "-" + std::to_string(next);
    }
    // The index would go with the table and keep its name from the new table's index.
    connection.exec("DROP INDEX IF EXISTS " + std::string(Index));
    connection.exec("ALTER TABLE " + std::string(Table) + " RENAME TO " + Quoted(name));
    transaction.commit();
}

bool BatteryDatabase::IsDamage(const std::exception& error)
{
    if (dynamic_cast<const DamagedFileError*>(&error) != nullptr) {
        return true;
    }
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    return failure != nullptr && (Platform::Storage::DamagedStore::IsDamage(failure->getErrorCode()) ||
                                  Platform::Storage::DamagedStore::IsDamage(failure->getExtendedErrorCode()));
}

// Every connection of ours to the file is closed between operations, and only the start-up,
// before any other operation, sets the file aside; the check under the lock keeps a file that
// another process has made anew meanwhile from being moved.
bool BatteryDatabase::SetAsideDamagedFile()
{
    const std::string path = dbPath_;
    const std::optional<Platform::Storage::DamagedStore::Identity> seen =
        Platform::Storage::DamagedStore::IdentityOf(path);
    if (!seen) {
        return false;
    }
    return Platform::Storage::DamagedStore::SetAside(path, *seen, [&path] { return IsDamagedFile(path); }).has_value();
}

void BatteryDatabase::DeleteAll()
{
    Open(dbPath_).exec("DELETE FROM " + std::string(Table));
}

Task<void> BatteryDatabase::Add(BatteryItemPtr battery)
{
    const Row row = Snapshot(Required(battery));
    co_await RunGated(dbPath_, pool_, [&row, &battery](SQLite::Database& connection) {
        SQLite::Statement insert(connection, InsertSql());
        BindRow(insert, row);
        insert.exec();
        battery->SetId(static_cast<std::int32_t>(connection.getLastInsertRowid()));
    });
}

Task<bool> BatteryDatabase::AddUnlessStored(BatteryItemPtr battery)
{
    const Row row = Snapshot(Required(battery));
    co_return co_await RunGated(dbPath_, pool_, [&row, &battery](SQLite::Database& connection) {
        // Immediate: the write lock is taken before the lookup, so no other process's insert can
        // come between the two either.
        SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
        SQLite::Statement find(connection, FindStoredSql());
        BindRow(find, row);
        if (find.executeStep()) {
            battery->SetId(find.getColumn(0).getInt());
            return false;
        }
        SQLite::Statement insert(connection, InsertSql());
        BindRow(insert, row);
        insert.exec();
        const auto id = static_cast<std::int32_t>(connection.getLastInsertRowid());
        transaction.commit();
        battery->SetId(id);
        return true;
    });
}

std::string BatteryDatabase::StoredKey(const BatteryItem& battery)
{
    const Row row = Snapshot(battery);
    // The unit separator does not occur in a status name; the numbers are written exactly.
    constexpr char Separator = '\x1f';
    std::string key = StoredStamp(row.DateTimeStamp);
    for (const std::int64_t value :
         {std::int64_t{row.Date}, std::int64_t{row.Time}, std::int64_t{row.TimeRangeGroup},
          std::int64_t{row.DesignCapacityInMilliwattHours}, std::int64_t{row.FullChargeCapacityInMilliwattHours},
          std::int64_t{row.RemainingCapacityInMilliwattHours}, std::int64_t{row.ChargeRateInMilliwatts}}) {
        key.append(1, Separator).append(std::to_string(value));
    }
    // Compared as SQLite compares what it stored: -0 equals 0, and every not-a-number is NULL.
    const double percentage = row.Percentage == 0.0 ? 0.0 : row.Percentage;
    std::uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(percentage));
    std::memcpy(&bits, &percentage, sizeof(bits));
    key.append(1, Separator).append(std::isnan(percentage) ? std::string("null") : std::to_string(bits));
    key.append(1, Separator).append(row.BatteryStatus);
    return key;
}

Task<void> BatteryDatabase::Update(BatteryItemPtr battery)
{
    const Row row = Snapshot(Required(battery));
    const std::int32_t id = battery->Id();
    co_await RunGated(dbPath_, pool_, [&row, id](SQLite::Database& connection) {
        SQLite::Statement update(connection, UpdateSql());
        BindRow(update, row);
        update.bind(11, id);
        update.exec();
    });
}

Task<BatteryItemList> BatteryDatabase::LoadBatteryItems()
{
    return RunGated(dbPath_, pool_, [](SQLite::Database& connection) {
        return QueryList(connection, SelectWhere("") + " ORDER BY \"Date\"");
    });
}

Task<BatteryItemPtr> BatteryDatabase::LoadBatteryById(std::int32_t id)
{
    return RunGated(dbPath_, pool_, [id](SQLite::Database& connection) {
        return QueryFirst(connection, SelectWhere("\"_id\" = ?"), id);
    });
}

Task<BatteryItemPtr> BatteryDatabase::LoadBatteryByTimeRangeGroup(std::int32_t rangeGroup, std::int32_t fromdate)
{
    return RunGated(dbPath_, pool_, [rangeGroup, fromdate](SQLite::Database& connection) {
        return QueryFirst(connection, SelectWhere("\"TimeRangeGroup\" = ? AND \"Date\" = ?"), rangeGroup, fromdate);
    });
}

Task<BatteryItemList> BatteryDatabase::LoadBatteryByDateRange(std::int32_t fromdate)
{
    return RunGated(dbPath_, pool_, [fromdate](SQLite::Database& connection) {
        return QueryList(connection, SelectWhere("\"Date\" >= ?"), fromdate);
    });
}

Task<BatteryItemList> BatteryDatabase::LoadBatteryByDate(std::int32_t date)
{
    return RunGated(dbPath_, pool_, [date](SQLite::Database& connection) {
        return QueryList(connection, SelectWhere("\"Date\" = ?"), date);
    });
}

Task<bool> BatteryDatabase::IsEmpty()
{
    return RunGated(dbPath_, pool_, [](SQLite::Database& connection) {
        // One row found is enough: a count would read the whole table.
        return connection.execAndGet("SELECT EXISTS (SELECT 1 FROM " + std::string(Table) + ")").getInt64() == 0;
    });
}

// Holds the gate once for the selection and every delete; each delete is its own statement,
// so the rows deleted before a failing one stay deleted.
Task<void> BatteryDatabase::RemoveFromDate(std::int32_t fromdate)
{
    const std::string path = dbPath_;
    ThreadPool* const pool = pool_;
    Framework::SemaphoreGuard gate = co_await DBOperation::DatabaseOperation().LockAsync();
    std::optional<SQLite::Database> connection;
    const std::vector<std::int32_t> ids = co_await pool->Run([&] {
        connection.emplace(Open(path));
        std::vector<std::int32_t> selected;
        for (const BatteryItemPtr& item : QueryList(*connection, SelectWhere("\"Date\" <= ?"), fromdate)) {
            selected.push_back(item->Id());
        }
        return selected;
    });
    for (const std::int32_t id : ids) {
        co_await pool->Run([&connection, id] {
            Prepare(*connection, "DELETE FROM " + std::string(Table) + " WHERE \"_id\" = ?", id).exec();
        });
    }
    co_await pool->Run([&connection] { connection.reset(); });
}

} // namespace Zandrell::Database::Battery
