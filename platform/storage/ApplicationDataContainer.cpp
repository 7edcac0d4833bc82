#include "platform/storage/ApplicationDataContainer.h"

#include "platform/storage/ApplicationData.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace Platform::Storage {

namespace {

using Kind = Object::Kind;

// Long enough for any other process's write to finish; a writer waits instead of failing.
constexpr std::chrono::milliseconds BusyTimeout{10'000};
constexpr std::chrono::milliseconds BusyPoll{1};
// Marks a file as one of our containers, so a database of another kind is never written into.
constexpr int ContainerApplicationId = 0x5A53544E;
constexpr int SchemaVersion = 1;
constexpr mode_t OwnerOnlyFile = 0600;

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
        throw SettingsStoreError("cannot store the setting \"" + key + "\": a settings container cannot hold a value of kind " +
                                 Object::KindName(kind));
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
    case Kind::Boolean: statement.bind(index, value.As<bool>() ? 1 : 0); break;
    case Kind::Int32: statement.bind(index, value.As<std::int32_t>()); break;
    case Kind::Int64: statement.bind(index, value.As<std::int64_t>()); break;
    case Kind::Double: statement.bind(index, value.As<double>()); break;
    case Kind::String: statement.bind(index, value.As<std::string>()); break;
    default: statement.bind(index); break; // a composite keeps its values in its members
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
    default: break;
    }
    throw std::runtime_error(std::string("a stored ") + Object::KindName(kind) + " value is damaged");
}

bool FileExists(const std::filesystem::path& file)
{
    struct stat status{};
    // Any answer but "not there" goes on to the open, which reports what is wrong.
    return ::stat(file.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// SQLite would create the file with the umask's mode; settings are the user's own.
void CreateOwnerOnlyFile(const std::filesystem::path& file)
{
    ApplicationData::EnsureFolder(file.parent_path());
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, OwnerOnlyFile);
    if (descriptor < 0) {
        if (errno == EEXIST) {
            return;
        }
        throw std::system_error(errno, std::generic_category(), "cannot create the file");
    }
    const int result = ::fchmod(descriptor, OwnerOnlyFile);
    const int error = errno;
    ::close(descriptor);
    if (result != 0) {
        throw std::system_error(error, std::generic_category(), "cannot restrict the file to its owner");
    }
}

// Whether the file already holds our schema; an empty database has none yet. One statement,
// so that the answers come from one state of the file even outside a transaction.
bool HasSchema(SQLite::Database& database)
{
    SQLite::Statement query(database, "SELECT (SELECT application_id FROM pragma_application_id),"
                                      " (SELECT user_version FROM pragma_user_version),"
                                      " (SELECT count(*) FROM sqlite_master)");
    query.executeStep();
    const int applicationId = query.getColumn(0).getInt();
    const int version = query.getColumn(1).getInt();
    if (applicationId == ContainerApplicationId) {
        if (version != SchemaVersion) {
            throw std::runtime_error("the file has the unknown settings schema version " + std::to_string(version));
        }
        return true;
    }
    if (applicationId == 0 && query.getColumn(2).getInt() == 0) {
        return false;
    }
    throw std::runtime_error("the file is a database of another kind, not a settings container");
}

void CreateSchema(SQLite::Database& database)
{
    // A composite's members sit in their own rows beside the entry, replaced with it.
    database.exec("CREATE TABLE Entry (Key TEXT NOT NULL PRIMARY KEY, Kind TEXT NOT NULL, Value);"
                  "CREATE TABLE Member (Key TEXT NOT NULL, Name TEXT NOT NULL, Kind TEXT NOT NULL, Value,"
                  " PRIMARY KEY (Key, Name));"
                  "PRAGMA application_id = " + std::to_string(ContainerApplicationId) + ";"
                  "PRAGMA user_version = " + std::to_string(SchemaVersion) + ";");
}

// WAL lets the application read while a background process writes (and the other way round)
// without waiting, each reader seeing the last committed state. The mode is kept in the file,
// so this switches once. The switch fails with "busy" while other processes use the file; the
// rollback journal is as safe meanwhile, so a failed switch is left to a later write (a real
// fault shows in the transaction that follows).
void UseWriteAheadLog(SQLite::Database& database)
{
    if (database.execAndGet("PRAGMA journal_mode").getString() != "wal") {
        (void)database.tryExec("PRAGMA journal_mode = WAL");
    }
}

// SQLite's own busy timeout backs off to 100 ms naps, so a waiting writer keeps losing the lock
// to writers that come later; a short steady poll takes turns more fairly.
int WaitWhileBusy(void* startOfWait, int attempt)
{
    auto& start = *static_cast<std::chrono::steady_clock::time_point*>(startOfWait);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        start = now;
    } else if (now - start >= BusyTimeout) {
        return 0;
    }
    std::this_thread::sleep_for(BusyPoll);
    return 1;
}

std::optional<SQLite::Database> Open(const std::filesystem::path& file, Access access)
{
    if (access == Access::Write) {
        CreateOwnerOnlyFile(file);
        return std::optional<SQLite::Database>(std::in_place, file, SQLite::OPEN_READWRITE);
    }
    if (!FileExists(file)) {
        return std::nullopt;
    }
    try {
        return std::optional<SQLite::Database>(std::in_place, file, SQLite::OPEN_READWRITE);
    } catch (const SQLite::Exception&) {
        // Removed by someone else since the look: that is an empty container again.
        if (!FileExists(file)) {
            return std::nullopt;
        }
        throw;
    }
}

SettingsStoreError StoreError(const char* doing, const std::filesystem::path& file, const std::string& reason)
{
    return SettingsStoreError("cannot " + std::string(doing) + " the settings container \"" + file.string() +
                              "\": " + reason);
}

// SQLite says no more than "unable to open database file".
std::string OpenFailureReason(const std::filesystem::path& file)
{
    struct stat status{};
    if (::stat(file.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return " (the path is a folder)";
    }
    if (::access(file.c_str(), R_OK | W_OK) != 0) {
        return std::string(" (") + std::strerror(errno) + ")";
    }
    return {};
}

// Opens the file, runs the work in one transaction and closes it again, so every process sees
// the others' writes. The work gets no database when the container is still empty.
template <class Work>
auto Run(const std::filesystem::path& file, Access access, const char* doing, Work&& work)
{
    using Result = std::invoke_result_t<Work, SQLite::Database*>;
    std::chrono::steady_clock::time_point startOfWait; // outlives the connection that uses it
    try {
        std::optional<SQLite::Database> database = Open(file, access);
        if (!database) {
            return work(nullptr);
        }
        ::sqlite3_busy_handler(database->getHandle(), WaitWhileBusy, &startOfWait);
        if (access == Access::Write) {
            // Checked first, so that a foreign database is not switched to another journal.
            HasSchema(*database);
            UseWriteAheadLog(*database);
        }
        // Writers take the write lock at once: upgrading a read lock later would fail at once
        // with "busy" instead of waiting.
        SQLite::Transaction transaction(*database, access == Access::Read ? SQLite::TransactionBehavior::DEFERRED
                                                                          : SQLite::TransactionBehavior::IMMEDIATE);
        const bool hasSchema = HasSchema(*database);
        if (!hasSchema && access == Access::Write) {
            CreateSchema(*database);
        }
        SQLite::Database* usable = hasSchema || access == Access::Write ? &*database : nullptr;
        if constexpr (std::is_void_v<Result>) {
            work(usable);
            transaction.commit();
        } else {
            Result result = work(usable);
            transaction.commit();
            return result;
        }
    } catch (const SQLite::Exception& error) {
        std::string reason = error.what();
        if (error.getErrorCode() == SQLITE_CANTOPEN) {
            reason += OpenFailureReason(file);
        }
        throw StoreError(doing, file, reason);
    } catch (const std::runtime_error& error) {
        throw StoreError(doing, file, error.what());
    }
}

std::optional<Object> ReadEntry(SQLite::Database& database, const std::string& key)
{
    SQLite::Statement entry(database, "SELECT Kind, Value FROM Entry WHERE Key = ?");
    entry.bind(1, key);
    if (!entry.executeStep()) {
        return std::nullopt;
    }
    const Kind kind = ParseKind(entry.getColumn(0).getString(), true);
    if (kind != Kind::Composite) {
        return ReadValue(kind, entry.getColumn(1));
    }
    CompositeValue composite;
    SQLite::Statement members(database, "SELECT Name, Kind, Value FROM Member WHERE Key = ?");
    members.bind(1, key);
    while (members.executeStep()) {
        composite.Insert(members.getColumn(0).getString(),
                         ReadValue(ParseKind(members.getColumn(1).getString(), false), members.getColumn(2)));
    }
    return Object(std::move(composite));
}

bool DeleteEntry(SQLite::Database& database, const std::string& key)
{
    SQLite::Statement members(database, "DELETE FROM Member WHERE Key = ?");
    members.bind(1, key);
    members.exec();
    SQLite::Statement entry(database, "DELETE FROM Entry WHERE Key = ?");
    entry.bind(1, key);
    return entry.exec() > 0;
}

void WriteEntry(SQLite::Database& database, const std::string& key, const Object& value)
{
    DeleteEntry(database, key);
    SQLite::Statement entry(database, "INSERT INTO Entry (Key, Kind, Value) VALUES (?, ?, ?)");
    entry.bind(1, key);
    entry.bind(2, Object::KindName(value.GetKind()));
    BindValue(entry, 3, value);
    entry.exec();
    if (value.GetKind() != Kind::Composite) {
        return;
    }
    SQLite::Statement member(database, "INSERT INTO Member (Key, Name, Kind, Value) VALUES (?, ?, ?, ?)");
    for (const auto& [name, memberValue] : value.AsComposite().Values()) {
        member.bind(1, key);
        member.bind(2, name);
        member.bind(3, Object::KindName(memberValue.GetKind()));
        BindValue(member, 4, memberValue);
        member.exec();
        member.reset();
    }
}

} // namespace

ApplicationDataContainer::ApplicationDataContainer(std::filesystem::path file) : file_(std::move(file)) {}

bool ApplicationDataContainer::HasKey(const std::string& key) const
{
    return Run(file_, Access::Read, "read", [&](SQLite::Database* database) {
        if (database == nullptr) {
            return false;
        }
        SQLite::Statement query(*database, "SELECT 1 FROM Entry WHERE Key = ?");
        query.bind(1, key);
        return query.executeStep();
    });
}

std::optional<Object> ApplicationDataContainer::Lookup(const std::string& key) const
{
    return Run(file_, Access::Read, "read", [&](SQLite::Database* database) {
        return database == nullptr ? std::nullopt : ReadEntry(*database, key);
    });
}

void ApplicationDataContainer::Insert(const std::string& key, const Object& value)
{
    CheckStorable(key, value);
    Run(file_, Access::Write, "write", [&](SQLite::Database* database) { WriteEntry(*database, key, value); });
}

bool ApplicationDataContainer::Remove(const std::string& key)
{
    return Run(file_, Access::Change, "remove from", [&](SQLite::Database* database) {
        return database != nullptr && DeleteEntry(*database, key);
    });
}

std::optional<Object> ApplicationDataContainer::Take(const std::string& key)
{
    return Run(file_, Access::Change, "remove from", [&](SQLite::Database* database) {
        std::optional<Object> value = database == nullptr ? std::nullopt : ReadEntry(*database, key);
        if (value) {
            DeleteEntry(*database, key);
        }
        return value;
    });
}

std::vector<std::string> ApplicationDataContainer::Keys() const
{
    return Run(file_, Access::Read, "read", [&](SQLite::Database* database) {
        std::vector<std::string> keys;
        if (database != nullptr) {
            SQLite::Statement query(*database, "SELECT Key FROM Entry ORDER BY Key");
            while (query.executeStep()) {
                keys.push_back(query.getColumn(0).getString());
            }
        }
        return keys;
    });
}

} // namespace Platform::Storage
