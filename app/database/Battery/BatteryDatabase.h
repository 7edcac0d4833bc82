#pragma once

#include "app/database/IDatabase.h"
#include "app/models/Battery/BatteryItemList.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace Zandrell::Database::Battery {

// The samples table "BatteryItem" in the local folder's "zandrell.sqlite". Every operation
// opens its own connection and closes it again. The synchronous ones run on the caller's
// thread and raise SQLite's error; the asynchronous ones pass DBOperation's gate, run their
// statements on the pool and complete with SQLite's error when they fail.
class BatteryDatabase : public IDatabase {
public:
    // The file is damaged in a way that SQLite reports without an error of its own: it holds a
    // "BatteryItem" that is not a table laid out as ours, or SQLite's check found bad pages.
    class DamagedFileError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The file's path is taken here, from the package root of the moment: a test's fresh home
    // gets a fresh database, and an operation in flight never changes files.
    BatteryDatabase();
    // Statements run on this pool instead of the process's pool.
    explicit BatteryDatabase(Framework::ThreadPool& pool);

    // Also checks the layout of a table that is there already: DamagedFileError when not ours.
    void Initialize() override;
    void Drop() override;
    // Like Drop, but a table that holds rows is renamed to "BatteryItem.kept-<UTC stamp>"
    // instead, so that its samples stay in the file; an empty table is dropped. A table to keep
    // must be whole and ours: else DamagedFileError, and nothing changes.
    void SetAsideTable();
    void DeleteAll();

    Framework::Task<void> Add(Models::Battery::BatteryItemPtr battery);
    // Add, unless a row with the same time stamp and values is stored already: then nothing is
    // written, `battery` takes that row's key and the task yields false. The lookup and the
    // insert are one transaction, so no other insert comes between them.
    Framework::Task<bool> AddUnlessStored(Models::Battery::BatteryItemPtr battery);
    Framework::Task<void> Update(Models::Battery::BatteryItemPtr battery);
    Framework::Task<Models::Battery::BatteryItemList> LoadBatteryItems();
    Framework::Task<Models::Battery::BatteryItemPtr> LoadBatteryById(std::int32_t id);
    Framework::Task<Models::Battery::BatteryItemPtr> LoadBatteryByTimeRangeGroup(std::int32_t rangeGroup,
                                                                                 std::int32_t fromdate);
    Framework::Task<Models::Battery::BatteryItemList> LoadBatteryByDateRange(std::int32_t fromdate);
    Framework::Task<Models::Battery::BatteryItemList> LoadBatteryByDate(std::int32_t date);
    Framework::Task<bool> IsEmpty();
    Framework::Task<void> RemoveFromDate(std::int32_t fromdate);

    // Whether a failure says that the file is damaged: SQLite found it corrupt or not a database,
    // or its table is not ours (DamagedFileError). Busy, full and I/O errors are no damage.
    static bool IsDamage(const std::exception& error);
    // Moves the file, with its journal, aside to "zandrell.sqlite.damaged-<UTC stamp>" when it is
    // damaged, so that the next connection makes a new one; nothing is deleted. Checks the file
    // again first, under a lock that other processes setting it aside take as well. False when
    // it was sound (or gone) after all. Throws when the file cannot be checked or moved.
    bool SetAsideDamagedFile();

    // The sample's time stamp and values in their stored forms, as one text: two samples with
    // the same key are stored as the same row (but for the key column).
    static std::string StoredKey(const Models::Battery::BatteryItem& battery);

private:
    std::string dbPath_;
    Framework::ThreadPool* pool_;
};

} // namespace Zandrell::Database::Battery
