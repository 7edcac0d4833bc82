#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace SQLite {
class Database;
}

namespace Platform::Storage {

// Moves a damaged SQLite store out of the way so that a new one can start at its path. Nothing
// is ever deleted: the file and its -wal, -shm and -journal are renamed to
// "<name>.damaged-<UTC stamp>" (plus the same suffixes). Several processes may meet the same
// damage at once; an exclusive lock on "<name>.lock" beside the store lets exactly one of them
// rename it, and the others find the path naming another file and simply open it again.
//
// Use: remember IdentityOf(path) before opening; when an operation fails with a code that
// IsDamage accepts, close every connection of this process to the file, call SetAside with
// that identity, and open the path again whatever it answers.
class DamagedStore {
public:
    // Tells one file from another at the same path.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;

        bool operator==(const Identity&) const = default;
    };

    // Whether an SQLite result code, primary or extended, says the file is damaged: corrupt, or
    // not a database. Busy, locked, full, read-only, permission and I/O errors are not damage.
    static bool IsDamage(int resultCode);

    // The file now at the path; nothing when there is none (or it cannot be looked at).
    static std::optional<Identity> IdentityOf(const std::filesystem::path& file);

    // Whether a connection of its own finds the file damaged: SQLite reports it corrupt or not a
    // database, its quick check finds a fault, or `layoutIsOurs` (when given) answers false. Any
    // other failure (busy, I/O, permissions, a missing file) answers false. Without a log or
    // journal beside it the file is read as it lies and nothing is touched; with one, the
    // check reads as any connection does (SQLite may play back a hot journal), never
    // checkpointing.
    static bool Confirm(const std::filesystem::path& file,
                        const std::function<bool(SQLite::Database&)>& layoutIsOurs = {});

    // Under the lock: when the path still names `seen` and `stillDamaged` answers true, renames
    // the companions and then the file, and answers the file's new path. Nothing when another
    // process set it aside first (the path names another file, or none) or it no longer looks
    // damaged. Throws std::system_error when the lock cannot be taken or a rename fails.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, const Identity& seen,
                                                         const std::function<bool()>& stillDamaged);
    // The same with Confirm(file) as the check.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, const Identity& seen);

    // The companion files SQLite keeps beside a store.
    static constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};
    static constexpr const char* Infix = ".damaged-";
};

} // namespace Platform::Storage
