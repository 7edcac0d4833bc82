#include "platform/storage/ContainerConnection.h"

#include "platform/foundation/DebugLog.h"
#include "platform/storage/ApplicationData.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Storage::Detail {

namespace {

// Long enough for any other process's write to finish; a writer waits instead of failing.
constexpr std::chrono::milliseconds BusyTimeout{10'000};
constexpr std::chrono::milliseconds BusyPoll{1};
constexpr mode_t OwnerOnlyFile = 0600;
// The package has two containers; tests go through many package roots.
constexpr std::size_t KeptConnections = 8;
// Looks and opens in a row that all lose to another process setting the file aside: it is not
// doing that for ever.
constexpr int AttachAttempts = 5;
// A short process's writes stay in the log, synced, until the log has grown this far: copying it
// into the file costs two more syncs and a truncation (~1 ms here), while the next process reads
// the whole log back to rebuild its index (~0.3 ms per MiB). About ten background runs.
constexpr std::int64_t LogBytesBeforeCopy = 256 * 1024;

// What tells the file at a path apart from the one that was opened. An open connection keeps its
// inode alive, so a new file at the path never gets the same number.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_mode, status.st_uid, status.st_gid};
}

// Whether the path still names the file that was looked at (or still names none).
bool StillNames(const std::filesystem::path& file, bool present, const FileIdentity& identity)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // Any answer but "not there" is for the open to report.
        return present || (errno != ENOENT && errno != ENOTDIR);
    }
    return present && IdentityOf(status) == identity;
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

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<ContainerConnection>> connections;
    std::uint64_t clock = 0;
};

// Never destroyed: a pool thread may still write a setting while the process exits.
Registry& TheRegistry()
{
    static Registry* const registry = new Registry;
    return *registry;
}

std::atomic<bool> writesDeferred{false};

void SetSynchronous(SQLite::Database& database, bool deferred)
{
    database.exec(deferred ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
}

} // namespace

struct ContainerConnection::Open {
    Open(const std::filesystem::path& file, const FileIdentity& identity, ContainerConnection& owner)
        : database(file, SQLite::OPEN_READWRITE), identity(identity), process(::getpid())
    {
        sqlite3* const handle = database.getHandle();
        ::sqlite3_busy_handler(handle, WaitWhileBusy, &owner);
        // Closing never writes: a file that turned out damaged is left as it is, and the log is
        // already in the file after each write (see Checkpoint).
        ::sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // NORMAL would skip the log's sync at commit, but the checkpoint after each write syncs
        // the log anyway: it saved one sync of an already written log (15-30 us a write here)
        // and would lose a write whose checkpoint another process held off, on power loss.
        // While writes are deferred (and the log is in use) there is no checkpoint per write,
        // and the flush syncs the log whatever holds its checkpoint off.
        SetSynchronous(database, false);
    }

    SQLite::Database database;
    // After the database, so that the statements are finalized before it closes.
    std::vector<std::pair<const char*, std::unique_ptr<SQLite::Statement>>> statements;
    FileIdentity identity;
    pid_t process;
    bool writeAheadLog = false;
    bool deferred = false; // the synchronous setting in force
    bool wrote = false;    // a commit not yet copied into the file by a flush
};

ContainerConnection::ContainerConnection(std::filesystem::path file) : file_(std::move(file)) {}

ContainerConnection::~ContainerConnection()
{
    if (open_ && open_->process != ::getpid()) {
        (void)open_.release();
    }
    Detach();
}

std::shared_ptr<ContainerConnection> ContainerConnection::For(const std::filesystem::path& file)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    auto [entry, added] = registry.connections.try_emplace(file.native());
    if (added) {
        entry->second = std::make_shared<ContainerConnection>(file);
        // Only an idle connection goes: a thread in a call holds a second reference.
        while (registry.connections.size() > KeptConnections) {
            auto oldest = registry.connections.end();
            for (auto candidate = registry.connections.begin(); candidate != registry.connections.end(); ++candidate) {
                if (candidate != entry && candidate->second.use_count() == 1 &&
                    (oldest == registry.connections.end() || candidate->second->lastUse_ < oldest->second->lastUse_)) {
                    oldest = candidate;
                }
            }
            if (oldest == registry.connections.end()) {
                break;
            }
            registry.connections.erase(oldest);
        }
    }
    entry->second->lastUse_ = ++registry.clock;
    return entry->second;
}

SQLite::Database* ContainerConnection::Attach(bool create)
{
    // A child forked with the connection must not use it or close it: the locks are the parent's.
    if (open_ && open_->process != ::getpid()) {
        (void)open_.release();
    }
    // Another process may set the file aside between the look and the open; the next look then
    // finds no file and makes the new one.
    for (int attempt = 1;; ++attempt) {
        struct stat status {};
        bool present = ::stat(file_.c_str(), &status) == 0;
        if (!present && (errno == ENOENT || errno == ENOTDIR)) {
            Detach();
            if (!create) {
                return nullptr;
            }
            CreateOwnerOnlyFile(file_);
            present = ::stat(file_.c_str(), &status) == 0;
        }
        // Taken before the open: if the file is replaced meanwhile, the next call sees a mismatch.
        const FileIdentity identity = present ? IdentityOf(status) : FileIdentity{};
        attached_ = present ? std::optional(DamagedStore::Identity{status.st_dev, status.st_ino}) : std::nullopt;
        if (open_ && open_->identity != identity) {
            Detach();
        }
        if (!open_) {
            try {
                open_ = std::make_unique<Open>(file_, identity, *this);
            } catch (const SQLite::Exception&) {
                // Removed or replaced by someone else since the look, as a damaged file set aside
                // and a new one made by another process: the next look decides again.
                if (StillNames(file_, present, identity) || attempt >= AttachAttempts) {
                    throw;
                }
                continue;
            }
        }
        ApplyDeferral();
        // Every call reads the pages from the file, not from this connection's cache, so damage
        // done to the file between calls shows as it did when each call opened the file. Not in
        // a process of a few milliseconds that defers its writes: its calls follow one another.
        if (!open_->deferred) {
            ::sqlite3_db_release_memory(open_->database.getHandle());
        }
        return &open_->database;
    }
}

void ContainerConnection::Detach() noexcept
{
    // Closing never copies the log into the file: what a deferred write left there is at
    // least put on the disk first.
    if (open_ && open_->wrote) {
        SyncLog();
    }
    open_.reset();
}

SQLite::Statement& ContainerConnection::Prepared(const char* sql)
{
    for (auto& [text, statement] : open_->statements) {
        if (text == sql) {
            return *statement;
        }
    }
    auto statement = std::make_unique<SQLite::Statement>(open_->database, sql);
    return *open_->statements.emplace_back(sql, std::move(statement)).second;
}

bool ContainerConnection::UsesWriteAheadLog() const
{
    return open_->writeAheadLog;
}

void ContainerConnection::SetUsesWriteAheadLog(bool uses)
{
    open_->writeAheadLog = uses;
    ApplyDeferral();
}

// Only the log is left unsynced: a rollback journal's commit keeps its syncs.
void ContainerConnection::ApplyDeferral()
{
    const bool deferred = writesDeferred.load() && open_->writeAheadLog;
    if (open_->deferred != deferred) {
        SetSynchronous(open_->database, deferred);
        open_->deferred = deferred;
    }
}

void ContainerConnection::Checkpoint() noexcept
{
    if (open_->deferred) {
        // A short process writes a handful of settings and exits: one sync of the log at its end
        // (the flush) instead of a copy and four syncs per write. The log holds the process's
        // writes, and other connections read them from there.
        open_->wrote = true;
        return;
    }
    // Right after each write, so that the file alone holds the settings between calls while the
    // application writes (a background run leaves a short log, see Flush): damage
    // done to it behind the store's back shows (a log would hide damaged pages, then be copied
    // over them), and a copy of the file is whole. Truncating the log too (about 0.12 ms a write
    // over a plain checkpoint here) keeps a stale log from being read into a file put in place
    // of this one, such as a restored copy. That needs every other reader and writer out of the
    // way; this does not wait for them, and is then a plain checkpoint, the next write's
    // finishing the job. The write has committed either way: a failure here is not the caller's.
    mayWait_ = false;
    (void)::sqlite3_wal_checkpoint_v2(open_->database.getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr);
    mayWait_ = true;
}

void ContainerConnection::DeferWrites()
{
    writesDeferred = true;
}

void ContainerConnection::FlushDeferred() noexcept
{
    writesDeferred = false;
    std::vector<std::shared_ptr<ContainerConnection>> kept;
    {
        Registry& registry = TheRegistry();
        const std::lock_guard lock(registry.mutex);
        for (const auto& [file, connection] : registry.connections) {
            kept.push_back(connection);
        }
    }
    for (const auto& connection : kept) {
        connection->Flush();
    }
}

void ContainerConnection::Flush() noexcept
{
    const std::lock_guard lock(mutex_);
    if (!open_ || open_->process != ::getpid() || !open_->wrote) {
        return;
    }
    // The log on the disk is as durable as the file; the next copy, this process's at a longer
    // log or the application's after its next write, empties it.
    if (LogBytes() < LogBytesBeforeCopy) {
        SyncLog();
        return;
    }
    sqlite3* const handle = open_->database.getHandle();
    int logFrames = -1;
    int copiedFrames = -1;
    mayWait_ = false;
    const int result =
        ::sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copiedFrames);
    mayWait_ = true;
    if (result == SQLITE_OK && copiedFrames == logFrames) {
        open_->wrote = false; // the log synced before the copy, the file after it
        return;
    }
    // Another process held the copy off: the log itself then has to be on the disk, and the
    // copy is left to the next checkpoint.
    DebugLog::Write("settings", "ContainerConnection::Flush",
                    result == SQLITE_OK ? "the log was not copied whole: synced as it is" : ::sqlite3_errstr(result));
    SyncLog();
}

sqlite3_file* ContainerConnection::Log() noexcept
{
    sqlite3_file* log = nullptr;
    if (::sqlite3_file_control(open_->database.getHandle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        log == nullptr || log->pMethods == nullptr) {
        return nullptr;
    }
    return log;
}

std::int64_t ContainerConnection::LogBytes() noexcept
{
    sqlite3_file* const log = Log();
    sqlite3_int64 size = 0;
    if (log == nullptr || log->pMethods->xFileSize(log, &size) != SQLITE_OK) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return size;
}

void ContainerConnection::SyncLog() noexcept
{
    if (sqlite3_file* const log = Log()) {
        (void)log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    }
    open_->wrote = false;
}

// SQLite's own busy timeout backs off to 100 ms naps, so a waiting writer keeps losing the lock
// to writers that come later; a short steady poll takes turns more fairly.
int ContainerConnection::WaitWhileBusy(void* connection, int attempt)
{
    auto& self = *static_cast<ContainerConnection*>(connection);
    if (!self.mayWait_) {
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        self.startOfWait_ = now;
    } else if (now - self.startOfWait_ >= BusyTimeout) {
        return 0;
    }
    std::this_thread::sleep_for(BusyPoll);
    return 1;
}

} // namespace Platform::Storage::Detail
