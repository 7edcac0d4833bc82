#pragma once

#include "app/database/IDatabase.h"
#include "app/models/Battery/BatteryItemList.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"

#include <cstdint>
#include <string>

namespace Zandrell::Database::Battery {

// The samples table "BatteryItem" in the local folder's "zandrell.sqlite". Every operation
// opens its own connection and closes it again. The synchronous ones run on the caller's
// thread and raise SQLite's error; the asynchronous ones pass DBOperation's gate, run their
// statements on the pool and complete with SQLite's error when they fail.
class BatteryDatabase : public IDatabase {
public:
    // The file's path is taken here, from the package root of the moment: a test's fresh home
    // gets a fresh database, and an operation in flight never changes files.
    BatteryDatabase();
    // Statements run on this pool instead of the process's pool.
    explicit BatteryDatabase(Framework::ThreadPool& pool);

    void Initialize() override;
    void Drop() override;
    // Like Drop, but a table that holds rows is renamed to "BatteryItem.kept-<UTC stamp>"
    // instead, so that its samples stay in the file; an empty table is dropped.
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

    // The sample's time stamp and values in their stored forms, as one text: two samples with
    // the same key are stored as the same row (but for the key column).
    static std::string StoredKey(const Models::Battery::BatteryItem& battery);

private:
    std::string dbPath_;
    Framework::ThreadPool* pool_;
};

} // namespace Zandrell::Database::Battery
