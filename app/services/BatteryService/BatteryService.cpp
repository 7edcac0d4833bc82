#include "app/services/BatteryService/BatteryService.h"

#include "app/AppState.h"
#include "app/helpers/BackgroundHelper.h"
#include "app/services/SettingsServices/SettingOrDefault.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/utility/Numbers.h"
#include "framework/async/StartAndForget.h"
#include "framework/controls/MessageDialog.h"
#include "framework/controls/UICommand.h"
#include "framework/navigation/INavigationService.h"
#include "platform/appmodel/Package.h"
#include "platform/foundation/AsciiText.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/DebugLog.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/system/ApiInformation.h"
#include "platform/system/HardwareButtons.h"
#include "platform/system/Launcher.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecord.h"
#include "shared/handoff/HandoffRecordFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Zandrell::Services::BatteryService {

namespace {

using Database::Battery::BatteryDatabase;
using Models::Battery::BatteryItem;
using Models::Battery::BatteryItemList;
using Models::Battery::BatteryItemPtr;
using Platform::DateTime;
using SettingsServices::SettingsService;
using Shared::StringsConstant;
using Shared::Handoff::HandoffRecord;
using Shared::Handoff::HandoffRecordFormat;

constexpr std::int32_t LoadedDays = 14;
constexpr std::int32_t WeekDays = 6;
constexpr std::int32_t ReviewEveryStarts = 5;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr const char* ReviewTitle = "Do you like our App?";
constexpr const char* ReviewContent =
    "Showing us some love on the store help us to continue to work on the app and make things even better!";
constexpr std::int32_t RateUsId = 0;
constexpr std::int32_t NoThanksId = 1;
constexpr std::string_view StoreReviewAddress = "ms-windows-store:REVIEW?PFN=";

// A record of the hand-off text and where it ends (just after its terminator), so that a failed
// store can remove only what was stored before it.
struct ImportedSample {
    BatteryItemPtr item;
    std::size_t end;
};

BatteryItemPtr ToBatteryItem(const HandoffRecord& record)
{
    auto item = std::make_shared<BatteryItem>();
    item->SetDateTimeStamp(record.DateTimeStamp);
    item->SetDate(record.Date);
    item->SetTime(record.Time);
    item->SetTimeRangeGroup(record.TimeRangeGroup);
    item->SetPercentage(record.Percentage);
    item->SetBatteryStatus(record.BatteryStatus);
    item->SetDesignCapacityInMilliwattHours(record.DesignCapacityInMilliwattHours);
    item->SetFullChargeCapacityInMilliwattHours(record.FullChargeCapacityInMilliwattHours);
    item->SetRemainingCapacityInMilliwattHours(record.RemainingCapacityInMilliwattHours);
    item->SetChargeRateInMilliwatts(record.ChargeRateInMilliwatts);
    return item;
}

// The valid records in file order; pieces that are no record are skipped.
std::vector<ImportedSample> ParseImport(std::string_view text, const Platform::Globalization::CultureInfo& culture)
{
    std::vector<ImportedSample> samples;
    std::size_t start = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (std::size_t end = text.find(HandoffRecordFormat::Terminator, start); end != std::string_view::npos;
         start = end + 1, end = text.find(HandoffRecordFormat::Terminator, start)) {
        if (auto record =
                HandoffRecordFormat::ParsePiece(Platform::AsciiText::Trim(text.substr(start, end - start)), culture)) {
            samples.push_back({ToBatteryItem(*record), end + 1});
        }
    }
    return samples;
}

// The import job: owns a copy of the database handle, so it does not depend on the service.
Framework::Task<void> StoreImported(BatteryDatabase database, std::vector<ImportedSample> samples, std::string text)
{
    std::size_t stored = 0;
    bool complete = true;
    for (const ImportedSample& sample : samples) {
        try {
            // A record that an earlier import stored but could not cut is not stored again.
            static_cast<void>(co_await database.AddUnlessStored(sample.item));
        } catch (...) {
            Platform::DebugLog::Swallowed("database");
            // The failed record and those after it stay in the file for the next start.
            complete = false;
            break;
        }
        stored = sample.end;
    }
    if (!complete) {
        text.resize(stored);
    }
    co_await BatteryService::ClearBatteryInfoFromFile(std::move(text));
}

Framework::Controls::MessageDialog ReviewDialog()
{
    using Framework::Controls::UICommand;
    // Copied from one list made once: GCC 12 with sanitizers warns falsely about moving the
    // boxed ids of temporaries.
    static const std::vector<UICommand> commands{UICommand("Rate Us!", RateUsId), UICommand("No Thanks!", NoThanksId)};
    Framework::Controls::MessageDialog dialog(ReviewContent, ReviewTitle);
    dialog.Commands() = commands;
    dialog.SetDefaultCommandIndex(0);
    dialog.SetCancelCommandIndex(1);
    return dialog;
}

Framework::Task<void> AskForReview(SettingsService& settings)
{
    try {
        const Framework::Controls::MessageDialog dialog = ReviewDialog();
        const Framework::Controls::UICommand chosen = co_await dialog.ShowAsync();
        if (!chosen.Id().Is<std::int32_t>() || chosen.Id().As<std::int32_t>() != RateUsId) {
            co_return;
        }
        settings.SetIsRateAndReviewComplete(true);
        static_cast<void>(Platform::System::Launcher::LaunchUriAsync(
            std::string(StoreReviewAddress) + Platform::ApplicationModel::Package::Current().Id.FamilyName));
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // Nothing is shown and nothing retried.
    }
}

} // namespace

BatteryService::BatteryService() : BatteryService(Framework::ThreadPool::Default()) {}

BatteryService::BatteryService(Framework::ThreadPool& pool)
    : settings_(SettingsService::Instance()), batteryDatabase(pool), pool_(&pool)
{
    using Platform::System::ApiInformation;
    if (ApiInformation::IsTypePresent(ApiInformation::HardwareButtonsType)) {
        backPressed_ = Platform::System::HardwareButtons::BackPressed().Subscribe(
            [this](const Platform::Object& sender, Platform::System::BackPressedEventArgs& e) {
                HardwareButtons_BackPressed(sender, e);
            });
    }
}

BatteryService::~BatteryService()
{
    backPressed_.End();
}

BatteryItemList BatteryService::BatteryItemsDescByDate() const
{
    std::lock_guard lock(listsMutex_);
    return batteryItemsDescByDate_;
}

BatteryItemList BatteryService::OverAllBatteryItemsDescByDate() const
{
    std::lock_guard lock(listsMutex_);
    return overAllBatteryItemsDescByDate_;
}

Framework::Task<void> BatteryService::Initialize()
{
    if (isAppInitialize_.exchange(true)) {
        co_return;
    }
    try {
        // A count that cannot be read starts again from the default; the largest wraps round.
        const std::int32_t count =
            SettingsServices::SettingOrDefault(&SettingsService::AppRunCount, SettingsService::AppRunCountDefault);
        settings_.SetAppRunCount(static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1U));
        DropDatabaseTablesIfNeeded();
        RestartBGServiceIfNeeded();
        ResetToDefaults();
        co_await Get_N_LoadData();
    } catch (...) {
        Platform::DebugLog::Swallowed("database");
        // The steps after a failed one stay undone for this run, silently.
    }
}

void BatteryService::DropDatabaseTablesIfNeeded()
{
    using SchemaVersion = Utility::Numbers::SchemaVersion;
    const SchemaVersion version = Utility::Numbers::ReadSchemaVersion();
    try {
        switch (version) {
        case SchemaVersion::Current:
            break;
        case SchemaVersion::Other:
            batteryDatabase.Drop();
            break;
        case SchemaVersion::Unreadable:
            // A lost or damaged marker says nothing about the table: its samples are kept aside.
            batteryDatabase.SetAsideTable();
            break;
        }
        // Also when no drop was due: the gate records the version before the table is made, so a
        // start whose drop or creation failed would otherwise leave the table missing for good.
        // Creating keeps an existing table and its rows.
        batteryDatabase.Initialize();
    } catch (const std::exception& error) {
        if (!Database::Battery::BatteryDatabase::IsDamage(error)) {
            throw;
        }
        StartAnewAfterDamage();
    }
}

// A damaged file keeps its samples under another name; a new file takes its place, so that the
// start goes on (task registration, the import) as on a first start.
void BatteryService::StartAnewAfterDamage()
{
    batteryDatabase.SetAsideDamagedFile();
    batteryDatabase.Initialize();
}

void BatteryService::RestartBGServiceIfNeeded()
{
    // Asked first: the gate below writes the key.
    const bool hadEarlierVersion = Shared::ApplicationSettingsHelper::Contains(StringsConstant::PreviousVersion, true);
    if (Utility::Numbers::NeedsToRestartBGService()) {
        Helpers::BackgroundHelper::UnregisterBackgroundTask();
        settings_.SetAppRunCount(-1);
        settings_.SetIsAppVerChanged(hadEarlierVersion);
    } else {
        settings_.SetIsAppVerChanged(false);
    }
    Helpers::BackgroundHelper::RegisterBackgroundTask();
}

void BatteryService::ResetToDefaults()
{
    std::lock_guard lock(listsMutex_);
    batteryItemsDescByDate_ = BatteryItemList();
    overAllBatteryItemsDescByDate_ = BatteryItemList();
}

Framework::Task<void> BatteryService::Get_N_LoadData()
{
    // One reading of the clock for both bounds, taken before the import job starts: the job's
    // inserts convert time stamps on the pool, and ThreadSanitizer cannot see the C library's own
    // lock around its time-zone state. A clock that cannot be read fails stages A and C.
    DateTime now;
    try {
        now = DateTime::Now();
    } catch (...) {
        Platform::DebugLog::Swallowed("database");
    }

    try {
        if (!co_await batteryDatabase.IsEmpty()) {
            BatteryItemList loaded = co_await batteryDatabase.LoadBatteryByDateRange(
                StringsConstant::GetDateInInt(now.AddDays(-LoadedDays)));
            std::stable_sort(loaded.begin(), loaded.end(), [](const BatteryItemPtr& left, const BatteryItemPtr& right) {
                return left->DateTimeStamp() > right->DateTimeStamp();
            });
            std::lock_guard lock(listsMutex_);
            overAllBatteryItemsDescByDate_ = std::move(loaded);
        }
    } catch (const std::exception& error) {
        Platform::DebugLog::Swallowed("database");
        // Damage that the layout check could not see (a bad page) shows when the rows are read;
        // the import then goes into a new file.
        if (Database::Battery::BatteryDatabase::IsDamage(error)) {
            try {
                StartAnewAfterDamage();
            } catch (...) {
                Platform::DebugLog::Swallowed("database");
            }
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("database");
    }

    try {
        std::string text = co_await ReadBatteryInfoFromFile();
        if (!text.empty()) {
            std::vector<ImportedSample> imported =
                ParseImport(text, Platform::Globalization::CultureInfo::CurrentCulture());
            {
                std::lock_guard lock(listsMutex_);
                // A record that is a loaded row (stored by an import that could not cut it) or
                // an earlier record of the file is one sample, listed once. Only loaded rows of
                // the records' days can be one of them, which spares keying two weeks of rows.
                std::unordered_set<std::int32_t> days;
                for (const ImportedSample& sample : imported) {
                    days.insert(sample.item->Date());
                }
                std::unordered_set<std::string> listed;
                for (const BatteryItemPtr& item : overAllBatteryItemsDescByDate_) {
                    if (days.contains(item->Date())) {
                        listed.insert(BatteryDatabase::StoredKey(*item));
                    }
                }
                for (const ImportedSample& sample : imported) {
                    if (listed.insert(BatteryDatabase::StoredKey(*sample.item)).second) {
                        overAllBatteryItemsDescByDate_.insert(overAllBatteryItemsDescByDate_.begin(), sample.item);
                    }
                }
            }
            Framework::StartAndForget(
                *pool_, [database = batteryDatabase, imported = std::move(imported), text = std::move(text)] {
                    Framework::StartAndForget(StoreImported(database, imported, text));
                });
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("handoff");
    }

    try {
        const std::int32_t fromdate = StringsConstant::GetDateInInt(now.AddDays(-WeekDays));
        std::lock_guard lock(listsMutex_);
        if (!overAllBatteryItemsDescByDate_.empty()) {
            BatteryItemList week;
            std::copy_if(overAllBatteryItemsDescByDate_.begin(), overAllBatteryItemsDescByDate_.end(),
                         std::back_inserter(week),
                         [fromdate](const BatteryItemPtr& item) { return item->Date() >= fromdate; });
            batteryItemsDescByDate_ = std::move(week);
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("database");
    }

    isAppInitDataLoded_ = true;
}

Framework::Task<void> BatteryService::Save_BatteryItem_IntoDatabase(BatteryItemPtr batreyItem)
{
    if (!batreyItem) {
        // Pages dereference every sample of the lists.
        throw std::invalid_argument("no battery sample was given");
    }
    {
        std::lock_guard lock(listsMutex_);
        batteryItemsDescByDate_.insert(batteryItemsDescByDate_.begin(), batreyItem);
        overAllBatteryItemsDescByDate_.insert(overAllBatteryItemsDescByDate_.begin(), batreyItem);
    }
    co_await batteryDatabase.Add(std::move(batreyItem));
}

Framework::Task<std::string> BatteryService::ReadBatteryInfoFromFile()
{
    try {
        // Resolved here: the package root is the caller's business, not the pool's.
        std::string file = StringsConstant::BGFileLocation();
        // A named task: GCC 12 destroys a temporary callable passed inside a co_await twice.
        Framework::Task<std::string> reading =
            pool_->Run([file = std::move(file)] { return Shared::Handoff::HandoffFile::ReadText(file); });
        co_return co_await reading;
    } catch (...) {
        Platform::DebugLog::Swallowed("handoff");
    }
    co_return std::string();
}

Framework::Task<void> BatteryService::ClearBatteryInfoFromFile(std::string text)
{
    if (text.empty()) {
        co_return;
    }
    try {
        static_cast<void>(Shared::Handoff::HandoffFile::RemoveLeading(StringsConstant::BGFileLocation(), text));
    } catch (...) {
        Platform::DebugLog::Swallowed("handoff");
        // The text stays; the next start imports it again.
    }
}

void BatteryService::HardwareButtons_BackPressed(const Platform::Object&, Platform::System::BackPressedEventArgs& e)
{
    try {
        // Where the navigation can go back, the press is its own back handling.
        const Framework::Navigation::INavigationService* navigation = AppState::NavService();
        if (navigation == nullptr || navigation->CanGoBack()) {
            return;
        }
        const std::int32_t count = settings_.AppRunCount();
        if (settings_.IsRateAndReviewComplete() || count % ReviewEveryStarts != 0 || AppState::CanAppExit()) {
            return;
        }
        // Before the dialog's wait: the platform reads it when this handler returns.
        e.Handled = true;
        AppState::SetCanAppExit(true);
        Framework::StartAndForget(AskForReview(settings_));
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
    }
}

} // namespace Zandrell::Services::BatteryService
