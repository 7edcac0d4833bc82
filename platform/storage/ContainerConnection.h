#pragma once

// Internal to the settings containers: the one SQLite connection that a process keeps for each
// container file.

#include "platform/storage/DamagedStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

struct sqlite3_file;

namespace Platform::Storage::Detail {

// Opening a connection costs more than most calls (file opens, the shared-memory index, the
// schema), so it is kept between calls and shared by the threads of the process. Calls take
// the lock first: a connection runs one transaction at a time.
class ContainerConnection {
public:
    explicit ContainerConnection(std::filesystem::path file);
    ~ContainerConnection();
    ContainerConnection(const ContainerConnection&) = delete;
    ContainerConnection& operator=(const ContainerConnection&) = delete;

    // The process's connection for the file. A few are kept; the one idle longest goes first.
    static std::shared_ptr<ContainerConnection> For(const std::filesystem::path& file);

    std::mutex& Mutex() { return mutex_; }

    // The database, opened afresh when the file at the path is no longer the one opened (removed,
    // replaced, its mode or owner changed). Nothing when the file is missing, unless `create`:
    // then an owner-only file is made. Throws what the open throws.
    SQLite::Database* Attach(bool create);
    // Closes the connection; the next call opens a new one.
    void Detach() noexcept;
    // The file that the last Attach found at the path, whether or not the open then worked.
    std::optional<DamagedStore::Identity> Attached() const { return attached_; }

    // The statement prepared once on this connection; `sql` is a constant, known by its address.
    SQLite::Statement& Prepared(const char* sql);

    bool UsesWriteAheadLog() const;
    void SetUsesWriteAheadLog(bool uses);

    // Copies the log into the file after a write, without waiting for anyone; while writes are
    // deferred, leaves the log to FlushDeferred().
    void Checkpoint() noexcept;

    // While deferred, commits go to the log without a sync and stay there (SQLite's own
    // checkpoint still copies a log grown past its limit); FlushDeferred() puts every kept
    // connection's log on the disk (copied into its file once it has grown long) before it
    // returns, and ends the deferral.
    static void DeferWrites();
    static void FlushDeferred() noexcept;

private:
    struct Open;

    static int WaitWhileBusy(void* connection, int attempt);
    void Flush() noexcept;
    sqlite3_file* Log() noexcept; // the open log, or nothing
    void SyncLog() noexcept;
    std::int64_t LogBytes() noexcept; // the largest value when it cannot tell
    void ApplyDeferral();

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::unique_ptr<Open> open_;
    std::optional<DamagedStore::Identity> attached_;
    std::chrono::steady_clock::time_point startOfWait_;
    bool mayWait_ = true;
    std::uint64_t lastUse_ = 0; // guarded by the registry's lock
};

// Resets a kept statement when leaving the scope: a statement left stepping would hold its read
// snapshot open and keep the log from being checkpointed.
class ScopedStatement {
public:
    explicit ScopedStatement(SQLite::Statement& statement) : statement_(statement) {}
    ~ScopedStatement() { (void)statement_.tryReset(); }
    ScopedStatement(const ScopedStatement&) = delete;
    ScopedStatement& operator=(const ScopedStatement&) = delete;

    SQLite::Statement* operator->() const { return &statement_; }
    SQLite::Statement& operator*() const { return statement_; }

private:
    SQLite::Statement& statement_;
};

} // namespace Platform::Storage::Detail
