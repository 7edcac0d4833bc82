#include "platform/storage/DamagedStore.h"

#include "platform/foundation/DebugLog.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform::Storage {

namespace {

constexpr mode_t OwnerOnlyFile = 0600;
// A check that meets a writer's lock gives up soon: busy is never damage, and the operation
// that met the damage fails once more instead of hanging.
constexpr int CheckBusyTimeoutMilliseconds = 2000;

// The lock dies with its descriptor, so a crash never leaves it held.
class LockFile {
public:
    explicit LockFile(const std::filesystem::path& file)
        : descriptor_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnlyFile))
    {
        if (descriptor_ < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot open the lock file " + file.string());
        }
        while (::flock(descriptor_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                const int error = errno;
                ::close(descriptor_);
                throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
            }
        }
    }
    ~LockFile() { ::close(descriptor_); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

private:
    int descriptor_;
};

bool Exists(const std::filesystem::path& file)
{
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 || errno != ENOENT;
}

std::string UtcStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name that neither the file nor any companion has yet: a second damage within the same
// second must not take the first one's place.
std::filesystem::path FreeName(const std::filesystem::path& file)
{
    const std::string base = file.string() + DamagedStore::Infix + UtcStamp();
    for (int attempt = 1;; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool taken = Exists(name);
        for (const char* companion : DamagedStore::Companions) {
            taken = taken || Exists(name + companion);
        }
        if (!taken) {
            return name;
        }
    }
}

// Never over an existing file: that would delete it.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == ENOENT) {
        return false;
    }
    throw std::system_error(errno, std::generic_category(), "cannot set aside " + from.string());
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        (void)::fsync(descriptor);
        ::close(descriptor);
    }
}

// A connection that takes the file as unchangeable: no locks, no log, no journal.
std::string ImmutableUri(const std::filesystem::path& file)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char byte : std::filesystem::absolute(file).string()) {
        const auto code = static_cast<unsigned char>(byte);
        if (std::isalnum(code) != 0 || byte == '/' || byte == '.' || byte == '-' || byte == '_') {
            uri += byte;
        } else {
            uri += '%';
            uri += Hex[code >> 4];
            uri += Hex[code & 0xF];
        }
    }
    return uri + "?immutable=1";
}

// Whether the connection finds damage; nothing when it cannot tell (busy, I/O, permissions).
std::optional<bool> Check(const std::string& name, int flags,
                          const std::function<bool(SQLite::Database&)>& layoutIsOurs)
{
    try {
        SQLite::Database database(name, flags);
        // Closing must not copy a log into the file, nor delete the log: both stay as found.
        ::sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        database.setBusyTimeout(CheckBusyTimeoutMilliseconds);
        SQLite::Statement check(database, "PRAGMA quick_check(1)");
        if (!check.executeStep() || check.getColumn(0).getString() != "ok") {
            return true;
        }
        check.reset();
        return layoutIsOurs && !layoutIsOurs(database);
    } catch (const SQLite::Exception& error) {
        if (DamagedStore::IsDamage(error.getErrorCode()) || DamagedStore::IsDamage(error.getExtendedErrorCode())) {
            return true;
        }
        Platform::DebugLog::Swallowed("storage");
        return std::nullopt;
    } catch (...) {
        Platform::DebugLog::Swallowed("storage");
        return std::nullopt;
    }
}

} // namespace

bool DamagedStore::IsDamage(int resultCode)
{
    const int primary = resultCode & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::optional<DamagedStore::Identity> DamagedStore::IdentityOf(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Identity{status.st_dev, status.st_ino};
}

bool DamagedStore::Confirm(const std::filesystem::path& file,
                           const std::function<bool(SQLite::Database&)>& layoutIsOurs)
{
    if (!IdentityOf(file)) {
        return false;
    }
    bool companions = false;
    for (const char* companion : Companions) {
        companions = companions || Exists(file.string() + companion);
    }
    // The file alone is the whole store only without a log or journal beside it; then it is
    // read as it lies, with no locks and nothing written.
    if (!companions) {
        return Check(ImmutableUri(file), SQLite::OPEN_READONLY | SQLite::OPEN_URI, layoutIsOurs).value_or(false);
    }
    // Otherwise as any connection sees it, which plays back a hot journal or reads the log
    // first, as the connection that met the damage already did.
    return Check(file.string(), SQLite::OPEN_READWRITE, layoutIsOurs).value_or(false);
}

std::optional<std::filesystem::path> DamagedStore::SetAside(const std::filesystem::path& file, const Identity& seen,
                                                            const std::function<bool()>& stillDamaged)
{
    if (!IdentityOf(file.parent_path().empty() ? "." : file.parent_path())) {
        return std::nullopt; // no folder, so no file to set aside
    }
    const LockFile lock(file.string() + ".lock");
    if (IdentityOf(file) != seen || !stillDamaged()) {
        return std::nullopt;
    }
    const std::filesystem::path target = FreeName(file);
    // The companions first: a new store made at the path must never meet the old log or
    // journal (SQLite would apply it to the new file, or delete it beside an empty one).
    for (const char* companion : Companions) {
        (void)RenameWithoutReplacing(file.string() + companion, target.string() + companion);
    }
    if (!RenameWithoutReplacing(file, target)) {
        return std::nullopt;
    }
    SyncFolder(file.parent_path());
    return target;
}

std::optional<std::filesystem::path> DamagedStore::SetAside(const std::filesystem::path& file, const Identity& seen)
{
    return SetAside(file, seen, [&file] { return Confirm(file); });
}

} // namespace Platform::Storage
