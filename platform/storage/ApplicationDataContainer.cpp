#include "platform/storage/ApplicationDataContainer.h"

#include "platform/storage/ContainerConnection.h"
#include "platform/storage/DamagedStore.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace Platform::Storage {

namespace {

using Detail::ContainerConnection;
using Detail::ScopedStatement;
using Kind = Object::Kind;

// Marks a file as one of our containers, so a database of another kind is never written into.
constexpr int ContainerApplicationId = 0x5A53544E;
constexpr int SchemaVersion = 1;

constexpr Kind PlainKinds[] = {Kind::Boolean, Kind::Int32, Kind::Int64, Kind::Double, Kind::String};

// Read: a missing file is an empty container. Change: likewise, and nothing is created for a
// change that finds nothing to change. Write: the file and its schema are made when missing.
enum class Access { Read, Change, Write };

bool IsPlain(Kind kind)
{
    return std::ranges::find(PlainKinds, kind) != std::end(PlainKinds);
}

void CheckStorable(const std::string& key, const Object& value)
{
    const Kind kind = value.GetKind();
    if (kind == Kind::Composite) {
        for (const auto& [name, member] : value.AsComposite().Values()) {
            if (!IsPlain(member.GetKind())) {
                throw SettingsStoreError("cannot store the composite setting \"" + key + "\": its member \"" + name +
                                         "\" is of kind " + Object::KindName(member.GetKind()) +
                                         ", which a settings container cannot hold");
            }
        }
    } else if (!IsPlain(kind)) {
        throw SettingsStoreError("cannot store the setting \"" + key +
                                 "\": a settings container cannot hold a value of kind " + Object::KindName(kind));
    }
}

Kind ParseKind(const std::string& text, bool compositeAllowed)
{
    for (const Kind plain : PlainKinds) {
        if (text == Object::KindName(plain)) {
            return plain;
        }
    }
    if (compositeAllowed && text == Object::KindName(Kind::Composite)) {
        return Kind::Composite;
    }
    throw std::runtime_error("an entry is of the unknown kind \"" + text + "\"");
}

void BindValue(SQLite::Statement& statement, int index, const Object& value)
{
    switch (value.GetKind()) {
    case Kind::Boolean:
        statement.bind(index, value.As<bool>() ? 1 : 0);
        break;
    case Kind::Int32:
        statement.bind(index, value.As<std::int32_t>());
        break;
    case Kind::Int64:
        statement.bind(index, value.As<std::int64_t>());
        break;
    case Kind::Double:
        statement.bind(index, value.As<double>());
        break;
    case Kind::String:
        statement.bind(index, value.As<std::string>());
        break;
    default:
        statement.bind(index);
        break; // a composite keeps its values in its members
    }
}

// The stored type must agree with the stored kind: anything else is damage, not a value.
Object ReadValue(Kind kind, const SQLite::Column& column)
{
    const bool isInteger = column.getType() == SQLite::INTEGER;
    switch (kind) {
    case Kind::Boolean:
        if (isInteger && (column.getInt64() == 0 || column.getInt64() == 1)) {
            return Object(column.getInt64() == 1);
        }
        break;
    case Kind::Int32:
        if (isInteger && column.getInt64() >= std::numeric_limits<std::int32_t>::min() &&
            column.getInt64() <= std::numeric_limits<std::int32_t>::max()) {
            return Object(static_cast<std::int32_t>(column.getInt64()));
        }
        break;
    case Kind::Int64:
        if (isInteger) {
            return Object(std::int64_t{column.getInt64()});
        }
        break;
    case Kind::Double:
        if (column.getType() == SQLite::FLOAT) {
            return Object(column.getDouble());
        }
        // SQLite stores a not-a-number as NULL.
        if (column.isNull()) {
            return Object(std::numeric_limits<double>::quiet_NaN());
        }
        break;
    case Kind::String:
        if (column.getType() == SQLite::TEXT) {
            return Object(column.getString());
        }
        break;
    default:
        break;
    }
    throw std::runtime_error(std::string("a stored ") + Object::KindName(kind) + " value is damaged");
}

constexpr const char* SchemaQuery = "SELECT (SELECT application_id FROM pragma_application_id),"
                                    " (SELECT user_version FROM pragma_user_version),"
                                    " (SELECT count(*) FROM sqlite_master)";
constexpr const char* HasKeyQuery = "SELECT 1 FROM Entry WHERE Key = ?";
constexpr const char* EntryQuery = "SELECT Kind, Value FROM Entry WHERE Key = ?";
constexpr const char* MembersQuery = "SELECT Name, Kind, Value FROM Member WHERE Key = ?";
constexpr const char* OrderedMembersQuery = "SELECT Name, Kind, Value FROM Member WHERE Key = ? ORDER BY Name";
constexpr const char* KeysQuery = "SELECT Key FROM Entry ORDER BY Key";
constexpr const char* DeleteMembers = "DELETE FROM Member WHERE Key = ?";
constexpr const char* DeleteEntry = "DELETE FROM Entry WHERE Key = ?";
constexpr const char* InsertEntry = "INSERT INTO Entry (Key, Kind, Value) VALUES (?, ?, ?)";
constexpr const char* InsertMember = "INSERT INTO Member (Key, Name, Kind, Value) VALUES (?, ?, ?, ?)";

// A database that is not a settings container: set aside like a damaged file, never written.
class ForeignDatabase : public std::runtime_error {
public:
    ForeignDatabase() : std::runtime_error("the file is a database of another kind, not a settings container") {}
};

// Whether the file already holds our schema; an empty database has none yet. One statement,
// so that the answers come from one state of the file even outside a transaction. Asked on
// every call, as the file may have been changed behind the store's back since the last.
bool HasSchema(ContainerConnection& connection)
{
    const ScopedStatement query(connection.Prepared(SchemaQuery));
    query->executeStep();
    const int applicationId = query->getColumn(0).getInt();
    const int version = query->getColumn(1).getInt();
    if (applicationId == ContainerApplicationId) {
        // Ours, perhaps from a later version: kept in place, whatever this version can do with it.
        if (version != SchemaVersion) {
            throw std::runtime_error("the file has the unknown settings schema version " + std::to_string(version));
        }
        return true;
    }
    if (applicationId == 0 && query->getColumn(2).getInt() == 0) {
        return false;
    }
    throw ForeignDatabase();
}

// The check made under the set-aside lock, on a connection of its own.
bool LayoutIsOurs(SQLite::Database& database)
{
    SQLite::Statement query(database, SchemaQuery);
    query.executeStep();
    const int applicationId = query.getColumn(0).getInt();
    return applicationId == ContainerApplicationId || (applicationId == 0 && query.getColumn(2).getInt() == 0);
}

void CreateSchema(SQLite::Database& database)
{
    // A composite's members sit in their own rows beside the entry, replaced with it.
    const std::string marks = "PRAGMA application_id = " + std::to_string(ContainerApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(SchemaVersion) + ";";
    database.exec("CREATE TABLE Entry (Key TEXT NOT NULL PRIMARY KEY, Kind TEXT NOT NULL, Value);"
                  "CREATE TABLE Member (Key TEXT NOT NULL, Name TEXT NOT NULL, Kind TEXT NOT NULL, Value,"
                  " PRIMARY KEY (Key, Name));" +
                  marks);
}

// WAL lets the application read while a background process writes (and the other way round)
// without waiting, each reader seeing the last committed state. The mode is kept in the file,
// so this switches once. The switch fails with "busy" while other processes use the file; the
// rollback journal is as safe meanwhile, so a failed switch is left to a later write (a real
// fault shows in the transaction that follows).
void UseWriteAheadLog(ContainerConnection& connection, SQLite::Database& database)
{
    if (database.execAndGet("PRAGMA journal_mode").getString() != "wal") {
        (void)database.tryExec("PRAGMA journal_mode = WAL");
    }
    connection.SetUsesWriteAheadLog(database.execAndGet("PRAGMA journal_mode").getString() == "wal");
}

SettingsStoreError StoreError(const char* doing, const std::filesystem::path& file, const std::string& reason)
{
    return SettingsStoreError("cannot " + std::string(doing) + " the settings container \"" + file.string() +
                              "\": " + reason);
}

// SQLite says no more than "unable to open database file".
std::string OpenFailureReason(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return " (the path is a folder)";
    }
    if (::access(file.c_str(), R_OK | W_OK) != 0) {
        return std::string(" (") + std::strerror(errno) + ")";
    }
    return {};
}

// A damaged file is set aside at most this often in one call; a file that is damaged again at
// once is not the old damage.
constexpr int SetAsidesInOneCall = 2;
// A call that fails because another process took the file away or replaced it while the call
// used it is made again on what the path names now; not for ever.
constexpr int ReplacementsInOneCall = 5;

// Runs the work in one transaction on the process's connection for the file. Outside a
// transaction a WAL connection holds no snapshot, so each call sees the other processes' last
// committed writes. The work gets no connection when the container is still empty. A file that
// SQLite finds damaged, or a database of another kind, is set aside and the call made again on
// a new container (an empty one for a read); no other failure ever sets a file aside.
template <class Work>
auto Run(const std::filesystem::path& file, Access access, const char* doing, Work&& work)
{
    using Result = std::invoke_result_t<Work, ContainerConnection*>;
    const std::shared_ptr<ContainerConnection> connection = ContainerConnection::For(file);
    const std::lock_guard lock(connection->Mutex());
    int setAside = 0;
    int replaced = 0;
    for (;;) {
        std::string reason;
        try {
            SQLite::Database* const database = connection->Attach(access == Access::Write);
            if (database == nullptr) {
                return work(nullptr);
            }
            if (access == Access::Write && !connection->UsesWriteAheadLog()) {
                // Checked first, so that a foreign database is not switched to another journal.
                HasSchema(*connection);
                UseWriteAheadLog(*connection, *database);
            }
            // Writers take the write lock at once: upgrading a read lock later would fail at once
            // with "busy" instead of waiting.
            SQLite::Transaction transaction(*database, access == Access::Read ? SQLite::TransactionBehavior::DEFERRED
                                                                              : SQLite::TransactionBehavior::IMMEDIATE);
            const bool hasSchema = HasSchema(*connection);
            if (!hasSchema && access == Access::Write) {
                CreateSchema(*database);
            }
            ContainerConnection* usable = hasSchema || access == Access::Write ? connection.get() : nullptr;
            if constexpr (std::is_void_v<Result>) {
                work(usable);
                transaction.commit();
                connection->Checkpoint();
                return;
            } else {
                Result result = work(usable);
                transaction.commit();
                if (access != Access::Read) {
                    connection->Checkpoint();
                }
                return result;
            }
        } catch (const SQLite::Exception& error) {
            // A fresh connection next time, as for a file that was never opened.
            connection->Detach();
            reason = error.what();
            if (error.getErrorCode() == SQLITE_CANTOPEN) {
                reason += OpenFailureReason(file);
            }
            if (!DamagedStore::IsDamage(error.getErrorCode()) &&
                !DamagedStore::IsDamage(error.getExtendedErrorCode())) {
                // Nothing was committed: the call can be made again on the file there now.
                if (connection->Attached() != DamagedStore::IdentityOf(file) && replaced < ReplacementsInOneCall) {
                    ++replaced;
                    continue;
                }
                throw StoreError(doing, file, reason);
            }
        } catch (const ForeignDatabase& error) {
            connection->Detach();
            reason = error.what();
        } catch (const std::runtime_error& error) {
            connection->Detach();
            throw StoreError(doing, file, error.what());
        }
        const std::optional<DamagedStore::Identity> seen = connection->Attached();
        if (setAside == SetAsidesInOneCall || !seen) {
            throw StoreError(doing, file, reason);
        }
        try {
            // Nothing when another process was first: the path then names the new container.
            (void)DamagedStore::SetAside(file, *seen, [&file] { return DamagedStore::Confirm(file, LayoutIsOurs); });
        } catch (const std::system_error& error) {
            throw StoreError(doing, file, reason + "; " + error.what());
        }
        if (DamagedStore::IdentityOf(file) == seen) {
            // Still there: it no longer looked damaged to the check, or was held busy.
            throw StoreError(doing, file, reason);
        }
        ++setAside;
    }
}

std::optional<Object> ReadEntry(ContainerConnection& connection, const std::string& key)
{
    const ScopedStatement entry(connection.Prepared(EntryQuery));
    entry->bind(1, key);
    if (!entry->executeStep()) {
        return std::nullopt;
    }
    const Kind kind = ParseKind(entry->getColumn(0).getString(), true);
    if (kind != Kind::Composite) {
        return ReadValue(kind, entry->getColumn(1));
    }
    CompositeValue composite;
    const ScopedStatement members(connection.Prepared(MembersQuery));
    members->bind(1, key);
    while (members->executeStep()) {
        composite.Insert(members->getColumn(0).getString(),
                         ReadValue(ParseKind(members->getColumn(1).getString(), false), members->getColumn(2)));
    }
    return Object(std::move(composite));
}

bool RemoveEntry(ContainerConnection& connection, const std::string& key)
{
    {
        const ScopedStatement members(connection.Prepared(DeleteMembers));
        members->bind(1, key);
        members->exec();
    }
    const ScopedStatement entry(connection.Prepared(DeleteEntry));
    entry->bind(1, key);
    return entry->exec() > 0;
}

// Whether the column holds exactly what BindValue stores for the value. Exact: 0.0 and -0.0
// differ, and a damaged value is simply not the same (a write then replaces it).
bool StoredAs(const SQLite::Column& column, const Object& value)
{
    const bool isInteger = column.getType() == SQLite::INTEGER;
    switch (value.GetKind()) {
    case Kind::Boolean:
        return isInteger && column.getInt64() == (value.As<bool>() ? 1 : 0);
    case Kind::Int32:
        return isInteger && column.getInt64() == value.As<std::int32_t>();
    case Kind::Int64:
        return isInteger && column.getInt64() == value.As<std::int64_t>();
    case Kind::Double:
        if (std::isnan(value.As<double>())) {
            return column.isNull();
        }
        return column.getType() == SQLite::FLOAT &&
               std::bit_cast<std::uint64_t>(column.getDouble()) == std::bit_cast<std::uint64_t>(value.As<double>());
    case Kind::String:
        return column.getType() == SQLite::TEXT && column.getString() == value.As<std::string>();
    default:
        return column.isNull();
    }
}

bool EntryHolds(ContainerConnection& connection, const std::string& key, const Object& value)
{
    {
        const ScopedStatement entry(connection.Prepared(EntryQuery));
        entry->bind(1, key);
        if (!entry->executeStep() || entry->getColumn(0).getString() != Object::KindName(value.GetKind()) ||
            !StoredAs(entry->getColumn(1), value)) {
            return false;
        }
    }
    if (value.GetKind() != Kind::Composite) {
        return true;
    }
    const ScopedStatement members(connection.Prepared(OrderedMembersQuery));
    members->bind(1, key);
    // Both in name order: SQLite's binary collation orders as std::string does.
    for (const auto& [name, memberValue] : value.AsComposite().Values()) {
        if (!members->executeStep() || members->getColumn(0).getString() != name ||
            members->getColumn(1).getString() != Object::KindName(memberValue.GetKind()) ||
            !StoredAs(members->getColumn(2), memberValue)) {
            return false;
        }
    }
    return !members->executeStep();
}

void WriteEntry(ContainerConnection& connection, const std::string& key, const Object& value)
{
    // A background run saves mostly what is already there. Leaving such an entry alone writes
    // nothing, so nothing is synced; it is still the later write, decided under the write lock.
    if (EntryHolds(connection, key, value)) {
        return;
    }
    RemoveEntry(connection, key);
    {
        const ScopedStatement entry(connection.Prepared(InsertEntry));
        entry->bind(1, key);
        entry->bind(2, Object::KindName(value.GetKind()));
        BindValue(*entry, 3, value);
        entry->exec();
    }
    if (value.GetKind() != Kind::Composite) {
        return;
    }
    const ScopedStatement member(connection.Prepared(InsertMember));
    for (const auto& [name, memberValue] : value.AsComposite().Values()) {
        member->bind(1, key);
        member->bind(2, name);
        member->bind(3, Object::KindName(memberValue.GetKind()));
        BindValue(*member, 4, memberValue);
        member->exec();
        member->reset();
    }
}

} // namespace

ApplicationDataContainer::ApplicationDataContainer(std::filesystem::path file) : file_(std::move(file)) {}

bool ApplicationDataContainer::HasKey(const std::string& key) const
{
    return Run(file_, Access::Read, "read", [&](ContainerConnection* connection) {
        if (connection == nullptr) {
            return false;
        }
        const ScopedStatement query(connection->Prepared(HasKeyQuery));
        query->bind(1, key);
        return query->executeStep();
    });
}

std::optional<Object> ApplicationDataContainer::Lookup(const std::string& key) const
{
    return Run(file_, Access::Read, "read", [&](ContainerConnection* connection) {
        return connection == nullptr ? std::nullopt : ReadEntry(*connection, key);
    });
}

void ApplicationDataContainer::Insert(const std::string& key, const Object& value)
{
    CheckStorable(key, value);
    Run(file_, Access::Write, "write", [&](ContainerConnection* connection) { WriteEntry(*connection, key, value); });
}

bool ApplicationDataContainer::Remove(const std::string& key)
{
    return Run(file_, Access::Change, "remove from",
               [&](ContainerConnection* connection) { return connection != nullptr && RemoveEntry(*connection, key); });
}

std::optional<Object> ApplicationDataContainer::Take(const std::string& key)
{
    return Run(file_, Access::Change, "remove from", [&](ContainerConnection* connection) {
        std::optional<Object> value = connection == nullptr ? std::nullopt : ReadEntry(*connection, key);
        if (value) {
            RemoveEntry(*connection, key);
        }
        return value;
    });
}

std::vector<std::string> ApplicationDataContainer::Keys() const
{
    return Run(file_, Access::Read, "read", [&](ContainerConnection* connection) {
        std::vector<std::string> keys;
        if (connection != nullptr) {
            const ScopedStatement query(connection->Prepared(KeysQuery));
            while (query->executeStep()) {
                keys.push_back(query->getColumn(0).getString());
            }
        }
        return keys;
    });
}

} // namespace Platform::Storage
