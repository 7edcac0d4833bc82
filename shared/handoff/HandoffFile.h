#pragma once

#include "platform/background/FileOperations.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/handoff/HandoffRecordFormat.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace Shared::Handoff {

// The hand-off file on disk, shared by background runs in other processes, which append, and the
// application, which imports and then removes what it imported. Nothing appended is lost:
//
// - Everyone takes an exclusive flock on the file for the moment of its work, with a bounded
//   wait (polling, never blocking for good).
// - Nobody follows a link planted at the path: opening it fails, and that record is lost.
// - A writer opens the file for appending, takes the lock, and then checks that its descriptor
//   is still the file at the path: the importer replaces the file by a rename, and a record
//   appended to the old one would be gone. If not, it opens and locks again. It then writes the
//   whole record in one write and lets go. A write cut short (a full disk) is taken back, so
//   that the next record does not glue to the part.
// - The importer reads under the lock, stores the records in the database (committed) and only
//   then removes what it read: under the lock it checks that the file still starts with that
//   text, writes everything after it to a new owner-only file in the same folder (synced),
//   renames that over the file and syncs the folder. Records appended meanwhile are in the new
//   file. When the new file cannot be flushed or renamed, it cuts the locked file in place
//   instead (emptied, or the imported text blanked). A crash between storing and removing
//   imports those records twice at the next start, which is accepted; losing one is not.
// - A writer that cannot get the lock in time (a process stopped while holding it) appends
//   without it rather than dropping its record. That is safe against other writers and against
//   an importer that is reading; only an importer stopped between writing its new file and the
//   rename could then lose the record, while dropping it would lose it every time.
// - An importer that cannot get the lock in time fails; the text stays for the next start.
class HandoffFile {
public:
    // A writer holds the lock for one write, the importer for one read or one rewrite of a
    // small file: waiting longer than this means the holder is stuck.
    static constexpr std::chrono::milliseconds LockPatience{5'000};

    // Creates the file owner-only when missing. Throws std::system_error when the file cannot
    // be opened or the whole text was not written in one go.
    static void Append(const std::filesystem::path& file, std::string_view text,
                       std::chrono::milliseconds patience = LockPatience);

    // The valid records of the whole file, read under the lock; a missing file holds none.
    // Throws std::system_error when the file exists but cannot be read or stays locked.
    static HandoffRecordFormat::ParsedText Read(const std::filesystem::path& file,
                                                const Platform::Globalization::CultureInfo& culture);

    // The whole text, read under the lock; a missing file is created empty (owner-only). Throws
    // std::system_error when it cannot be created or read or the lock did not come in time.
    static std::string ReadText(const std::filesystem::path& file, std::chrono::milliseconds patience = LockPatience);

    // Removes `leading` from the start of the file and keeps everything after it; where the file
    // cannot be replaced, the removed text may stay as blanks. False, with nothing changed, when
    // the file is missing or no longer starts with that text (someone else removed it already).
    // Throws std::system_error when it cannot be done; the file then keeps its records.
    static bool RemoveLeading(
        const std::filesystem::path& file, std::string_view leading, std::chrono::milliseconds patience = LockPatience,
        const Platform::Background::FileOperations& operations = Platform::Background::FileOperations::System());
};

} // namespace Shared::Handoff
