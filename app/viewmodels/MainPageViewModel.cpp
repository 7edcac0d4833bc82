/*
 * Runs the main page's sampling cycle, which turns a battery report into a stored sample, the
 * figures on the page and the live tile. Arriving on the page loads the sample lists, runs a first
 * cycle once per object and then subscribes to the battery; later reports reach the same cycle
 * through a pool job. The cycle adds its sample to the lists before it computes today's list and
 * the averages, since both are drawn from them. listsMutex_ guards the two lists and the rebuild
 * counter, ShownMutex() the current reading. The alert settings go straight to the settings
 * service.
 */
#include "app/viewmodels/MainPageViewModel.h"

#include "app/AppState.h"
#include "app/messages/ChargingDischargingAnimationMessage.h"
#include "app/models/Battery/BatteryItem.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/services/GlobalService.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/viewmodels/BatteryLevelBrush.h"
#include "framework/async/StartAndForget.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/mvvm/Messenger.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/DebugLog.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryStatus.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/helpers/EnumNames.h"
#include "shared/models/LiveTileConfig.h"
#include "shared/services/BatteryReportService.h"
#include "shared/services/LiveTileUpdateService.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Zandrell::ViewModels {

namespace {

using Models::Battery::BatteryItem;
using Models::Battery::BatteryItemList;
using Models::Battery::BatteryItemPtr;
using Platform::DateTime;
using Platform::Object;
using Platform::Power::BatteryStatus;
using Services::SettingsServices::SettingsService;
using Shared::ApplicationSettingsHelper;
using Shared::StringsConstant;
using Shared::Models::BatteryReportItem;
using Shared::Services::BatteryReportService;

// The power manager's "more than 1000 whole days": what it says when it has no estimate.
constexpr int MaxDischargeDays = 1000;
// Stored cycles from one rebuild of today's list to the next.
constexpr std::int32_t TodayRebuildEvery = 3;
// Used in an integer division, so minutes 120 to 129 all fall in group 12 and minute 130 starts
// group 13.
constexpr std::int32_t MinutesPerSlot = 10;

// The text follows the current culture, so its layout varies with the user's regional settings and
// a reader of the stored value cannot assume a fixed format.
std::string LocalTimeText()
{
    return DateTime::Now().ToString(Platform::Globalization::CultureInfo::CurrentCulture());
}

// Each limit belongs to the band above it: 9.9 gives ":(", 10 gives ":o", 40 gives ":|" and 70
// gives ":)".
std::string FaceOf(double per)
{
    if (per < 10) {
        return ":(";
    }
    if (per < 40) {
        return ":o";
    }
    return per < 70 ? ":|" : ":)";
}

// A brush key or a status that is not there yet is nothing to a view, not an empty text.
Object TextOrNothing(const std::string& text)
{
    return text.empty() ? Object() : Object(text);
}

// Reads a setting through a member pointer and turns any exception into the fallback, so a binding
// that reads the property still gets a value. T is deduced from both the getter and the fallback,
// so the two types must match exactly.
template <class T>
T SettingOrDefault(T (SettingsService::*read)() const, const SettingsService& settings, T fallback)
{
    try {
        return (settings.*read)();
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        return fallback;
    }
}

// Stores the stored value again, so that its raw copy for the background runs holds it too.
template <class T>
void StoreAgain(SettingsService& settings, T (SettingsService::*read)() const, void (SettingsService::*write)(T))
{
    (settings.*write)((settings.*read)());
}

} // namespace

// The device family is read once, here: a desktop starts with the settings card open and the
// desktop ad control, every other family with the card closed and the mobile one.
MainPageViewModel::MainPageViewModel() : settings_(SettingsService::Instance())
{
    const bool desktop = AppState::CurrDeviceFamily() == Models::CurrentDeviceFamily::Desktop;
    isSettingCardOpen_ = desktop;
    isMobileAdControlVisible_ = !desktop;
    isDesktopAdControlVisible_ = desktop;
}

// Delegates first, so the settings and the device flags are in place before the given services
// replace the ones services_ would use. Once the delegated constructor has finished, the object
// counts as constructed: if Use throws, the destructor still runs.
MainPageViewModel::MainPageViewModel(Services::BatteryService::BatteryService& batteryService,
                                     std::shared_ptr<Platform::Power::Battery> battery,
                                     std::shared_ptr<Platform::Power::PowerManager> powerManager,
                                     Framework::IDispatcher& dispatcher, Framework::ThreadPool& pool)
    : MainPageViewModel()
{
    services_.Use(batteryService, std::move(battery), std::move(powerManager), dispatcher, pool);
}

MainPageViewModel::~MainPageViewModel()
{
    // The handler captures this, so the subscription has to end before the members go. Does
    // nothing when the page has already been left.
    RemoveBatteryReportHandler();
}

// ---- Navigation and subscription ----

Framework::Task<void> MainPageViewModel::OnNavigatedToAsync(Platform::Object /*parameter*/,
                                                            Framework::Navigation::NavigationMode /*mode*/,
                                                            Framework::Navigation::StateDictionary& /*state*/)
{
    SetCurrentDateTime(DateTime::Now());
    // Runs before the first await, so the settings are stored again even when loading the lists
    // fails afterwards.
    RefreshSettingsCard();
    try {
        co_await StartMainPageService();
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // The page subscribes all the same.
    }
    // Removing first keeps it to one subscription when the page is reached again without having
    // been left; a second handler would run two cycles, and store two samples, for each report.
    RemoveBatteryReportHandler();
    AddBatteryReportHandler();
}

Framework::Task<void> MainPageViewModel::OnNavigatedFromAsync(Framework::Navigation::StateDictionary& /*state*/,
                                                              bool /*suspending*/)
{
    // Usually finds nothing to do, because OnNavigatingFromAsync has already unsubscribed; it
    // covers a departure that did not pass through there.
    RemoveBatteryReportHandler();
    co_return;
}

Framework::Task<void> MainPageViewModel::OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args)
{
    // This page never holds a navigation back. The subscription ends already at this point, before
    // the departure is complete, so only the next arrival brings it back.
    args.SetCancel(false);
    RemoveBatteryReportHandler();
    co_return;
}

// Loads both lists on every arrival, but runs a cycle of its own only on the first, so the page
// has figures without waiting for a battery event. The lists must be loaded before that cycle: it
// puts its sample at their front, and a later load would replace them.
Framework::Task<void> MainPageViewModel::StartMainPageService()
{
    Services::BatteryService::BatteryService& service = services_.BatteryService();
    BatteryItemList overall = service.OverAllBatteryItemsDescByDate();
    {
        // The query runs outside the lock and only the move is inside it, so jobs that read the
        // lists do not wait for the database.
        std::lock_guard lock(listsMutex_);
        overAllBatteryItemsDescByDate_ = std::move(overall);
    }
    BatteryItemList week = service.BatteryItemsDescByDate();
    {
        std::lock_guard lock(listsMutex_);
        batteryItemsDescByDate_ = std::move(week);
    }
    // The exchange tests and sets in one step, so two overlapping arrivals cannot both run the
    // first cycle. A load that throws above leaves the flag unset, and the next arrival tries
    // again.
    if (!isMainPageViewStart_.exchange(true)) {
        co_await SetBatteryReportItem(services_.AggregateBattery()->GetReport());
    }
}

void MainPageViewModel::AddBatteryReportHandler()
{
    std::shared_ptr<Platform::Power::Battery> battery = services_.AggregateBattery();
    // Weak: the battery keeps its handlers, and this one must not keep the battery.
    reportSubscription_ = battery->ReportUpdated().Subscribe(
        [this, sender = std::weak_ptr<Platform::Power::Battery>(battery)] { AggregateBatteryOnReportUpdated(sender); });
    // Keeps the battery alive for as long as the subscription lasts, and its being set is what
    // tells RemoveBatteryReportHandler that there is something to end.
    subscribedBattery_ = std::move(battery);
}

void MainPageViewModel::RemoveBatteryReportHandler()
{
    // Makes repeated calls harmless, which the navigation methods and the destructor rely on. The
    // subscription ends while the battery is still held, and only then is the battery released.
    if (subscribedBattery_) {
        reportSubscription_.End();
        subscribedBattery_.reset();
    }
}

void MainPageViewModel::AggregateBatteryOnReportUpdated(const std::weak_ptr<Platform::Power::Battery>& sender)
{
    // The event comes on the battery watcher's thread; the cycle belongs on the pool.
    services_.StartJob([this, sender] {
        // If the battery has gone by the time the job runs, the event is dropped. Otherwise the
        // report is fetched here, so the cycle works on the state at this moment and not on the
        // state when the event was raised.
        if (const std::shared_ptr<Platform::Power::Battery> battery = sender.lock()) {
            Framework::StartAndForget(SetBatteryReportItem(battery->GetReport()));
        }
    });
}

// ---- The cycle ----

Framework::Task<void> MainPageViewModel::SetBatteryReportItem(Platform::Power::BatteryReport report)
{
    // Shared and const, so the cycle and the jobs it starts can hold the same reading without
    // copying it. It is stored before the cycle begins, because Init_AvgChargeRate fetches it from
    // there.
    Reading reading = std::make_shared<const BatteryReportItem>(report);
    SetbatteryReportItem(reading);
    co_await StartCalculating(std::move(reading));
}

Framework::Task<void> MainPageViewModel::StartCalculating()
{
    // Runs a cycle over the reading stored last. With none stored yet, the null reaches the other
    // overload, which logs it and ends the cycle.
    return StartCalculating(batteryReportItem());
}

// Takes the reading by value, so the coroutine frame owns a reference to it across the await, even
// if a newer report replaces the stored one meanwhile.
Framework::Task<void> MainPageViewModel::StartCalculating(Reading r)
{
    try {
        if (!r) {
            throw std::logic_error("a cycle without a reading");
        }
        // A skipped cycle stores no sample and leaves the tile and the rebuild counter as they
        // were; only the basic fields are reset.
        if (IsSkipped(*r)) {
            ResetMainPageBasicField();
            co_return;
        }
        // Awaited before anything is shown: if the save fails, the exception skips the rest of the
        // cycle. The sample is in the in-memory lists by then and stays there.
        co_await SaveInfoIntoDatabase(*r);
        Init_BasicInfo(*r);
        // Started after the save, so the list it copies already holds this cycle's sample. An
        // exception inside the job does not reach the catch below, since the job runs on its own.
        services_.StartJob([this] { Init_TimeSinceLastCharge(); });
        Init_TodaysBatteryData();
        services_.StartJob([this] { Init_AvgChargeRate(); });
        // Has to follow Init_BasicInfo, because the tile is filled from the properties published
        // there.
        UpdateLiveTile();
    } catch (...) {
        Platform::DebugLog::Swallowed("sampling");
        // Ends this cycle only; what it did so far stays, and the next report starts afresh.
    }
}

// True for a report that gives no usable rate: charging or discharging at 0, or discharging with
// an estimate beyond the limit. An idle battery at rate 0 is not skipped. The comparison is
// strict, so an estimate of 1000 days passes and 1001 is skipped; the power manager is asked only
// while discharging.
bool MainPageViewModel::IsSkipped(const BatteryReportItem& r) const
{
    const BatteryStatus status = r.Status();
    if ((status == BatteryStatus::Charging || status == BatteryStatus::Discharging) && r.ChargeRate() == 0) {
        return true;
    }
    return status == BatteryStatus::Discharging &&
           services_.PowerManager()->RemainingDischargeTime().Days() > MaxDischargeDays;
}

// Clears only the values that depend on a rate. Charge level, health, averages and lists keep what
// the last full cycle gave them, and "..." marks the status as pending.
void MainPageViewModel::ResetMainPageBasicField()
{
    services_.Publish([this] {
        SetBatteryStatusStr("...");
        SetChargeRatePercent(0);
        SetRemainingTimeInMinutes(0);
    });
}

// Not a coroutine itself: the fields, the lists and the percentage setting are done before it
// returns, and only the database write is left in the returned task. That is why the reference to
// the reading need not outlive the call.
Framework::Task<void> MainPageViewModel::SaveInfoIntoDatabase(const BatteryReportItem& r)
{
    // One clock reading for the stamp, the date and the minute, so they agree across midnight.
    const DateTime now = DateTime::Now();
    const std::int32_t minute = StringsConstant::GetTimeInInt(now);
    auto item = std::make_shared<BatteryItem>();
    item->SetDateTimeStamp(now);
    item->SetDate(StringsConstant::GetDateInInt(now));
    item->SetTime(minute);
    item->SetTimeRangeGroup(minute / MinutesPerSlot);
    item->SetBatteryStatus(Platform::Power::BatteryStatusName(r.Status()));
    item->SetDesignCapacityInMilliwattHours(r.DesignCapacity());
    item->SetFullChargeCapacityInMilliwattHours(r.FullChargeCapacity());
    item->SetRemainingCapacityInMilliwattHours(r.RemainingCapacity());
    item->SetChargeRateInMilliwatts(r.ChargeRate());
    item->SetPercentage(r.BatteryPercent());
    {
        // The item is complete before it enters the lists, as readers copy the pointers under the
        // lock and read the items after releasing it. Inserting at the front keeps both lists
        // newest first, and both share the one item.
        std::lock_guard lock(listsMutex_);
        batteryItemsDescByDate_.insert(batteryItemsDescByDate_.begin(), item);
        overAllBatteryItemsDescByDate_.insert(overAllBatteryItemsDescByDate_.begin(), item);
    }
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BatteryCurrentPercentage, Object(r.BatteryPercent()));
    return services_.BatteryService().Save_BatteryItem_IntoDatabase(std::move(item));
}

// Gathers every figure first and publishes them together afterwards. Status and charge level come
// from the power manager, while health and the rate outside discharge come from the report.
void MainPageViewModel::Init_BasicInfo(const BatteryReportItem& r)
{
    const std::shared_ptr<Platform::Power::PowerManager> power = services_.PowerManager();
    const std::string status = Platform::Power::BatteryStatusName(power->BatteryStatus());
    const double pct = power->RemainingChargePercent();
    const double health = BatteryReportService::GetBatteryPhysicalPercentage(r);
    double rate = 0;
    double remaining = 0;
    if (power->BatteryStatus() == BatteryStatus::Discharging) {
        remaining = power->RemainingDischargeTime().TotalMinutes();
        // No time left gives no rate rather than a division by zero.
        rate = remaining > 0 ? pct / remaining * 60 : 0;
    } else {
        rate = BatteryReportService::GetChargeRateInPercentage(r);
        // Needs the rate from the line above, so these two cannot change places.
        remaining = BatteryReportService::GetRemainingTimeInMinutes(pct, rate, r.Status());
    }
    // The lambda captures locals by reference, so it relies on Publish having run it before
    // returning.
    services_.Publish([&] {
        SetCurrentDateTime(DateTime::Now());
        SetBatteryStatusStr(status);
        SetCurrentPer(pct);
        SetPhysicalPer(health);
        SetChargeRatePercent(rate);
        SetRemainingTimeInMinutes(remaining);
    });
    // Sent after the publish, so a receiver that looks at the page's properties finds this cycle's
    // values.
    Framework::Mvvm::Messenger::Default().Send(Messages::ChargingDischargingAnimationMessage());
    // The time and the charge level form a pair that describes the same run, so a change to one
    // has to keep the other in step.
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BGTask_PrevTaskRunTimeStamp, Object(LocalTimeText()));
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BGTask_PrevTaskRunBatPercent, Object(pct));
}

// Keeps the number, the face and the colour in step: all three derive from the same value, so the
// charge level should be changed through here and not through SetBatteryPercent alone.
void MainPageViewModel::SetCurrentPer(double per)
{
    SetBatteryPercent(per);
    SetBatteryIconText(FaceOf(per));
    SetBattCurrPerBrush(BatteryLevelBrush::ForCharge(per));
}

void MainPageViewModel::SetPhysicalPer(double per)
{
    SetBatteryPhyPercent(per);
    // Above 100 no band applies: the previous colour stays.
    if (std::optional<std::string> brush = BatteryLevelBrush::ForHealth(per)) {
        SetBattPhyPerBrush(std::move(*brush));
    }
}

// Rebuilds the page's list of today's samples, oldest first, on the first cycle and then on every
// third. The counter runs 0, set to 3, down to 2; then 1; then 0; and the fourth cycle rebuilds
// again. In between, the page keeps the earlier list, so the newest samples can be missing from it
// for up to two cycles.
void MainPageViewModel::Init_TodaysBatteryData()
{
    const std::int32_t today = StringsConstant::GetDateInInt(DateTime::Now());
    std::shared_ptr<const BatteryItemList> rebuilt;
    {
        // The count is tested and changed with the copy, so overlapping cycles still rebuild
        // once in three.
        std::lock_guard lock(listsMutex_);
        if (todayBatCount_ == 0) {
            BatteryItemList oldestFirst;
            // The stored list is newest first, so walking it backwards gives the order from oldest
            // to newest without a sort.
            std::copy_if(batteryItemsDescByDate_.rbegin(), batteryItemsDescByDate_.rend(),
                         std::back_inserter(oldestFirst),
                         [today](const BatteryItemPtr& item) { return item->Date() == today; });
            // A fresh const list each time: a view that still holds the previous one is not
            // disturbed by the rebuild.
            rebuilt = std::make_shared<const BatteryItemList>(std::move(oldestFirst));
            todayBatCount_ = TodayRebuildEvery;
        }
        // Runs in the rebuilding cycle too, which is why 3 means every third cycle and not every
        // fourth.
        if (todayBatCount_ > 0) {
            --todayBatCount_;
        }
    }
    // Published after listsMutex_ is released, so code that reacts to the change can read the
    // lists without blocking on it.
    if (rebuilt) {
        services_.Publish([&] { SetTodayBatteryItems(rebuilt); });
    }
}

// ---- The jobs (on the pool; a failed job ends there, the pool swallows it) ----

void MainPageViewModel::Init_TimeSinceLastCharge()
{
    // Works on a copy of the list, so the calculation holds no lock and cycles can go on adding
    // samples.
    const double minutes = Services::GlobalService::Calculate_TimeSinceLastCharge(BatteryItemsDescByDate());
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::TimeSinceLastChargeInMinutes, Object(minutes));
    // Records when the minutes were worked out, so the stored number can be related to a moment;
    // it is written straight after the value it belongs to.
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::TimeSinceLastChargeDateTimeStamp,
                                                 Object(LocalTimeText()));
    services_.Publish([&] { SetTimeSinceLastCharge(minutes); });
}

void MainPageViewModel::Init_AvgChargeRate()
{
    const BatteryItemList today = TodaysSamples();
    // Holding the shared pointer keeps the reading alive for both calls below, which get it as a
    // raw pointer. It is the reading stored last, so it can be newer than the one whose cycle
    // started this job.
    const Reading latest = batteryReportItem();
    const double avgDis = Services::GlobalService::GetAverageDischargeSpeedPer(today, latest.get());
    const double avgChg = Services::GlobalService::GetAverageChargeSpeedPer(today, latest.get());
    services_.Publish([&] {
        SetAvgDischargeRatePercent(avgDis);
        SetAvgChargeRatePercent(avgChg);
    });
}

// Hands the work to the pool and returns at once. The time since the last charge comes from
// another job that nothing here waits for, so the tile can show the previous value.
void MainPageViewModel::UpdateLiveTile()
{
    services_.StartJob([this] {
        const Shared::Models::LiveTileConfig style = settings_.AppLiveTile();
        // Stored by name and not by number, so the text stays meaningful if the enumeration is
        // reordered.
        ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::CurrentLiveTile,
                                                     Object(Shared::Helpers::EnumToName(style)));
        const Platform::Globalization::CultureInfo& culture = Platform::Globalization::CultureInfo::CurrentCulture();
        Shared::Models::LiveTileInfo info = Shared::Services::LiveTileUpdateService::CreateLiveTileInfo(
            BatteryPercent(), BatteryStatusStr(), culture.FormatDouble(RemainingTimeInMinutes()),
            culture.FormatDouble(TimeSinceLastCharge()), style);
        // The badge switch is not among the arguments of CreateLiveTileInfo, so it has to be set
        // between creating the info and sending it.
        info.IsBadgeNotificationOn = settings_.SS_IsBadgeNotificationOn();
        Shared::Services::LiveTileUpdateService::UpdateLiveTile(info);
    });
}

// ---- Lists, reading, settings card ----

std::shared_ptr<const BatteryReportItem> MainPageViewModel::batteryReportItem() const
{
    return Shown(batteryReportItem_);
}

// Replaces the pointer under the lock because pool jobs may read it at the same time; those that
// already hold the old reading keep it. Raises no change notification.
void MainPageViewModel::SetbatteryReportItem(std::shared_ptr<const BatteryReportItem> value)
{
    std::lock_guard lock(ShownMutex());
    batteryReportItem_ = std::move(value);
}

BatteryItemList MainPageViewModel::BatteryItemsDescByDate() const
{
    // The copy to return is made before the guard releases the lock. It copies the pointers only,
    // so the caller shares the items with the list.
    std::lock_guard lock(listsMutex_);
    return batteryItemsDescByDate_;
}

BatteryItemList MainPageViewModel::OverAllBatteryItemsDescByDate() const
{
    std::lock_guard lock(listsMutex_);
    return overAllBatteryItemsDescByDate_;
}

// Newest first, the opposite order to the list Init_TodaysBatteryData builds for the page, and
// made anew on each call. The date is taken at the time of the call, so just after midnight the
// result holds only the new day's samples.
BatteryItemList MainPageViewModel::TodaysSamples() const
{
    const std::int32_t today = StringsConstant::GetDateInInt(DateTime::Now());
    BatteryItemList newestFirst;
    std::lock_guard lock(listsMutex_);
    std::copy_if(batteryItemsDescByDate_.begin(), batteryItemsDescByDate_.end(), std::back_inserter(newestFirst),
                 [today](const BatteryItemPtr& item) { return item->Date() == today; });
    return newestFirst;
}

// Stores each of the six alert settings again and then announces it, one at a time. If the third
// setting fails, the first two are done and announced, while the third and those after it are left
// as they were.
void MainPageViewModel::RefreshSettingsCard()
{
    try {
        StoreAgain(settings_, &SettingsService::SS_IsBattGrtPerSet, &SettingsService::SetSS_IsBattGrtPerSet);
        RaisePropertyChanged("IsBattGrtPerSet");
        StoreAgain(settings_, &SettingsService::SS_BattGrtPercent, &SettingsService::SetSS_BattGrtPercent);
        RaisePropertyChanged("BattGrtPercent");
        StoreAgain(settings_, &SettingsService::SS_IsBattLessPerSet, &SettingsService::SetSS_IsBattLessPerSet);
        RaisePropertyChanged("IsBattLessPerSet");
        StoreAgain(settings_, &SettingsService::SS_BattLessPercent, &SettingsService::SetSS_BattLessPercent);
        RaisePropertyChanged("BattLessPercent");
        StoreAgain(settings_, &SettingsService::SS_IsBattGrtDisRateSet, &SettingsService::SetSS_IsBattGrtDisRateSet);
        RaisePropertyChanged("IsBattGrtDisRateSet");
        StoreAgain(settings_, &SettingsService::SS_BattGrtDisRate, &SettingsService::SetSS_BattGrtDisRate);
        RaisePropertyChanged("BattGrtDisRate");
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        // The refresh ends at the failing setting; the navigation goes on.
    }
}

bool MainPageViewModel::IsBattGrtPerSet() const
{
    // A failed read shows the alert as off, and the view cannot tell that from a stored false.
    return SettingOrDefault(&SettingsService::SS_IsBattGrtPerSet, settings_, false);
}

void MainPageViewModel::SetIsBattGrtPerSet(bool value)
{
    // Unlike the getter, the setter lets a failure through; the notification is then not reached,
    // so no listener is told of a value that was not stored.
    settings_.SetSS_IsBattGrtPerSet(value);
    RaisePropertyChanged("IsBattGrtPerSet");
}

std::int32_t MainPageViewModel::BattGrtPercent() const
{
    // 98 is used only when the read throws; it does not replace a stored value.
    return SettingOrDefault(&SettingsService::SS_BattGrtPercent, settings_, 98);
}

void MainPageViewModel::SetBattGrtPercent(std::int32_t value)
{
    settings_.SetSS_BattGrtPercent(value);
    RaisePropertyChanged("BattGrtPercent");
}

bool MainPageViewModel::IsBattLessPerSet() const
{
    return SettingOrDefault(&SettingsService::SS_IsBattLessPerSet, settings_, false);
}

void MainPageViewModel::SetIsBattLessPerSet(bool value)
{
    settings_.SetSS_IsBattLessPerSet(value);
    RaisePropertyChanged("IsBattLessPerSet");
}

std::int32_t MainPageViewModel::BattLessPercent() const
{
    return SettingOrDefault(&SettingsService::SS_BattLessPercent, settings_, 21);
}

void MainPageViewModel::SetBattLessPercent(std::int32_t value)
{
    settings_.SetSS_BattLessPercent(value);
    RaisePropertyChanged("BattLessPercent");
}

bool MainPageViewModel::IsBattGrtDisRateSet() const
{
    return SettingOrDefault(&SettingsService::SS_IsBattGrtDisRateSet, settings_, false);
}

void MainPageViewModel::SetIsBattGrtDisRateSet(bool value)
{
    settings_.SetSS_IsBattGrtDisRateSet(value);
    RaisePropertyChanged("IsBattGrtDisRateSet");
}

std::int32_t MainPageViewModel::BattGrtDisRate() const
{
    return SettingOrDefault(&SettingsService::SS_BattGrtDisRate, settings_, 40);
}

void MainPageViewModel::SetBattGrtDisRate(std::int32_t value)
{
    settings_.SetSS_BattGrtDisRate(value);
    RaisePropertyChanged("BattGrtDisRate");
}

bool MainPageViewModel::IsAppVerUpdated() const
{
    // The property and the setting behind it have different names: views bind IsAppVerUpdated,
    // while the service stores IsAppVerChanged.
    return SettingOrDefault(&SettingsService::IsAppVerChanged, settings_, false);
}

void MainPageViewModel::SetIsAppVerUpdated(bool value)
{
    settings_.SetIsAppVerChanged(value);
    RaisePropertyChanged("IsAppVerUpdated");
}

// ---- Bindings ----

const Framework::Mvvm::PropertyTable& MainPageViewModel::Bindings() const
{
    using VM = MainPageViewModel;
    // Built once and shared by all instances. The names must match those given to
    // RaisePropertyChanged, or a view would miss the change. Entries with a getter alone cannot be
    // written by a view, and the two brushes and the status go through TextOrNothing so that an
    // empty text arrives as an empty object.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("IsMobileAdControlVisible", &VM::IsMobileAdControlVisible)
            .Property("IsDesktopAdControlVisible", &VM::IsDesktopAdControlVisible)
            .Property("CurrentDateTime", &VM::CurrentDateTime)
            .Property("BatteryStatusStr", [](const VM& vm) { return TextOrNothing(vm.BatteryStatusStr()); })
            .Property("BatteryPercent", &VM::BatteryPercent)
            .Property("BatteryPhyPercent", &VM::BatteryPhyPercent)
            .Property("ChargeRatePercent", &VM::ChargeRatePercent)
            .Property("AvgDischargeRatePercent", &VM::AvgDischargeRatePercent)
            .Property("AvgChargeRatePercent", &VM::AvgChargeRatePercent)
            .Property("RemainingTimeInMinutes", &VM::RemainingTimeInMinutes)
            .Property("TimeSinceLastCharge", &VM::TimeSinceLastCharge)
            .Property("BatteryIconText", &VM::BatteryIconText)
            .Property("BattCurrPerBrush", [](const VM& vm) { return TextOrNothing(vm.BattCurrPerBrush()); })
            .Property("BattPhyPerBrush", [](const VM& vm) { return TextOrNothing(vm.BattPhyPerBrush()); })
            .Property("TodayBatteryItems", &VM::TodayBatteryItems)
            .Property("IsSettingCardOpen", &VM::IsSettingCardOpen)
            .Property("IsBattGrtPerSet", &VM::IsBattGrtPerSet, &VM::SetIsBattGrtPerSet)
            .Property("BattGrtPercent", &VM::BattGrtPercent, &VM::SetBattGrtPercent)
            .Property("IsBattLessPerSet", &VM::IsBattLessPerSet, &VM::SetIsBattLessPerSet)
            .Property("BattLessPercent", &VM::BattLessPercent, &VM::SetBattLessPercent)
            .Property("IsBattGrtDisRateSet", &VM::IsBattGrtDisRateSet, &VM::SetIsBattGrtDisRateSet)
            .Property("BattGrtDisRate", &VM::BattGrtDisRate, &VM::SetBattGrtDisRate)
            .Property("IsAppVerUpdated", &VM::IsAppVerUpdated, &VM::SetIsAppVerUpdated)
            .Command("ToggleSettingsCardCommand", &VM::ToggleSettingsCardCommand)
            .Command("GoTo_NotificationPage_Command", &VM::GoTo_NotificationPage_Command)
            .Command("GoTo_StatusPage_Command", &VM::GoTo_StatusPage_Command)
            .Command("GoTo_StatisticsPage_Command", &VM::GoTo_StatisticsPage_Command)
            .Command("GoTo_GraphPage_Command", &VM::GoTo_GraphPage_Command)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
