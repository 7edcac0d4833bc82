#pragma once

#include "app/database/Battery/BatteryDatabase.h"
#include "app/models/Battery/BatteryItemList.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"
#include "platform/system/BackPressedEventArgs.h"

#include <atomic>
#include <mutex>
#include <string>

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::Services::BatteryService {

// The application's one battery data service (ViewModelLocator keeps it for the application's
// life): counts the start, lets the schema gate renew the samples table, re-registers the
// background tasks after an install or an update, loads the recent samples and imports the
// hand-off file; then keeps the two sample lists, newest first, and stores each new sample.
// It also holds the rate-and-review prompt on the phone's back button.
//
// The lists: saves come from the sampling cycle's pool threads, possibly two at once, while the
// pages read on the user-interface thread and in their jobs. So the lists live under one mutex
// that is held only to copy or to insert, never while awaiting or waiting for the
// user-interface thread, and readers get snapshots: a copy of the list of shared samples (the
// samples themselves are not copied). A snapshot does not grow with later saves; take a new one
// to see them.
class BatteryService {
public:
    // Statements, the hand-off file's reading and the import job run on the process's pool.
    BatteryService();
    // The same on the given pool (tests drain it to know that the import job has finished).
    explicit BatteryService(Framework::ThreadPool& pool);
    // The back-button subscription goes with the service; the application keeps the service for
    // the life of the process, so there it is never removed.
    ~BatteryService();
    BatteryService(const BatteryService&) = delete;
    BatteryService& operator=(const BatteryService&) = delete;

private:
    SettingsServices::SettingsService& settings_;

public:
    Database::Battery::BatteryDatabase batteryDatabase;

    // Initialize has begun; it never goes back to false.
    bool IsAppInitialize() const { return isAppInitialize_.load(); }
    // The start-up loading has finished (the import job may still be storing).
    bool IsAppInitDataLoded() const { return isAppInitDataLoded_.load(); }

    // Snapshots, newest first: samples dated today or in the six days before...
    Models::Battery::BatteryItemList BatteryItemsDescByDate() const;
    // ...and every sample loaded at start-up or saved since.
    Models::Battery::BatteryItemList OverAllBatteryItemsDescByDate() const;

    // Once per process, awaited by the start-up on the user-interface thread; never fails.
    Framework::Task<void> Initialize();

    // Puts the sample first in both lists, then stores it; a failed store reaches the caller and
    // the sample stays in the lists. A null sample fails at once and changes nothing.
    Framework::Task<void> Save_BatteryItem_IntoDatabase(Models::Battery::BatteryItemPtr batreyItem);

    // The hand-off file's whole text, read on the pool; the file is created empty when missing.
    // Any failure gives "".
    Framework::Task<std::string> ReadBatteryInfoFromFile();

    // Removes `text` from the start of the hand-off file, keeping whatever was appended after it;
    // when the file no longer starts with it, nothing. Runs on the caller's thread (the import
    // job's). Any failure is swallowed: the text then stays for the next start.
    static Framework::Task<void> ClearBatteryInfoFromFile(std::string text);

private:
    void DropDatabaseTablesIfNeeded();
    void StartAnewAfterDamage();
    void RestartBGServiceIfNeeded();
    void ResetToDefaults();
    Framework::Task<void> Get_N_LoadData();
    void HardwareButtons_BackPressed(const Platform::Object& sender, Platform::System::BackPressedEventArgs& e);

    Framework::ThreadPool* pool_;
    std::atomic<bool> isAppInitialize_{false};
    std::atomic<bool> isAppInitDataLoded_{false};

    mutable std::mutex listsMutex_;
    Models::Battery::BatteryItemList batteryItemsDescByDate_;
    Models::Battery::BatteryItemList overAllBatteryItemsDescByDate_;

    Platform::EventSubscription backPressed_;
};

} // namespace Zandrell::Services::BatteryService
