/*
 * Turns battery reports into the values the status page shows. A page visit and each report event
 * store a reading and then call StartCalculating, which either resets three fields or computes the
 * full set and starts a job for the time since the last charge. Results are worked out on the
 * calling thread and handed over in one batch through services_.Publish. The stored reading is
 * shared between the page and the pool jobs, so a computation may pick up a newer reading than the
 * one that triggered it.
 */
#include "app/viewmodels/StatusPageViewModel.h"

#include "app/AppState.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/services/GlobalService.h"
#include "app/viewmodels/BatteryLevelBrush.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/DebugLog.h"
#include "platform/power/BatteryStatus.h"
#include "shared/services/BatteryReportService.h"

#include <optional>
#include <stdexcept>

namespace Zandrell::ViewModels::AppPage {

namespace {

using Models::Battery::BatteryItemList;
using Platform::DateTime;
using Platform::Power::BatteryStatus;
using Shared::Models::BatteryReportItem;
using Shared::Services::BatteryReportService;

// "More than 1000 whole days" is the power manager's way of saying it has no estimate.
constexpr int MaxDischargeDays = 1000;

// An empty string becomes an empty Object, so a binding sees no value instead of blank text. The
// status text and the brush key both start out empty.
Platform::Object TextOrNothing(const std::string& text)
{
    return text.empty() ? Platform::Object() : Platform::Object(text);
}

} // namespace

StatusPageViewModel::StatusPageViewModel()
{
    // Exactly one of the two flags ends up true. They are not changed after construction, which is
    // why their getters read them without the mutex.
    const bool desktop = AppState::CurrDeviceFamily() == Models::CurrentDeviceFamily::Desktop;
    isMobileAdControlVisible_ = !desktop;
    isDesktopAdControlVisible_ = desktop;
}

StatusPageViewModel::StatusPageViewModel(Services::BatteryService::BatteryService& batteryService,
                                         std::shared_ptr<Platform::Power::Battery> battery,
                                         std::shared_ptr<Platform::Power::PowerManager> powerManager,
                                         Framework::IDispatcher& dispatcher, Framework::ThreadPool& pool)
    : StatusPageViewModel()
{
    // The delegated constructor has already set the ad flags; this only replaces the parts that
    // would otherwise be looked up.
    services_.Use(batteryService, std::move(battery), std::move(powerManager), dispatcher, pool);
}

StatusPageViewModel::~StatusPageViewModel()
{
    // The event handler captures a raw this, so the subscription must not outlive the object.
    RemoveBatteryReportHandler();
}

// ---- Navigation and subscription ----

Framework::Task<void> StatusPageViewModel::OnNavigatedToAsync(Platform::Object /*parameter*/,
                                                              Framework::Navigation::NavigationMode /*mode*/,
                                                              Framework::Navigation::StateDictionary& /*state*/)
{
    SetCurrentDateTime(DateTime::Now());
    try {
        SetbatteryReportItem(std::make_shared<const BatteryReportItem>(services_.AggregateBattery()->GetReport()));
        // Must be set before StartCalculating: the job started there reads BatteryItemsDescByDate,
        // which returns an empty list while this is false. If GetReport throws, the flag keeps its
        // earlier value.
        hasVisited_ = true;
        StartCalculating();
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // The visit still ends subscribed.
    }
    // Removing first means that two arrivals without a departure between them still leave one
    // subscription, and that it belongs to the battery current at this visit.
    RemoveBatteryReportHandler();
    AddBatteryReportHandler();
    co_return;
}

Framework::Task<void> StatusPageViewModel::OnNavigatedFromAsync(Framework::Navigation::StateDictionary& /*state*/,
                                                                bool /*suspending*/)
{
    RemoveBatteryReportHandler();
    co_return;
}

Framework::Task<void> StatusPageViewModel::OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args)
{
    args.SetCancel(false);
    // Leaving can reach both this callback and OnNavigatedFromAsync; whichever comes second finds
    // nothing to remove.
    RemoveBatteryReportHandler();
    co_return;
}

void StatusPageViewModel::AddBatteryReportHandler()
{
    std::shared_ptr<Platform::Power::Battery> battery = services_.AggregateBattery();
    // Weak: the battery keeps its handlers, and this one must not keep the battery.
    reportSubscription_ = battery->ReportUpdated().Subscribe(
        [this, sender = std::weak_ptr<Platform::Power::Battery>(battery)] { AggregateBatteryOnReportUpdated(sender); });
    // Stored only after Subscribe has succeeded, so a non-null pointer means there is a
    // subscription to end.
    subscribedBattery_ = std::move(battery);
}

void StatusPageViewModel::RemoveBatteryReportHandler()
{
    // The pointer doubles as the "subscribed" flag, which makes repeated calls harmless. The
    // subscription is ended while the battery is still held.
    if (subscribedBattery_) {
        reportSubscription_.End();
        subscribedBattery_.reset();
    }
}

void StatusPageViewModel::AggregateBatteryOnReportUpdated(const std::weak_ptr<Platform::Power::Battery>& sender)
{
    // The report is read when the job runs, not when the event fires, so a delayed job sees the
    // battery's report at that later moment. If the battery is gone by then, the event is dropped.
    services_.StartJob([this, sender] {
        if (const std::shared_ptr<Platform::Power::Battery> battery = sender.lock()) {
            SetbatteryReportItem(std::make_shared<const BatteryReportItem>(battery->GetReport()));
            StartCalculating();
        }
    });
}

// ---- The computation ----

void StatusPageViewModel::StartCalculating()
{
    // Holding one shared pointer keeps the whole computation on the same reading, even if another
    // job stores a newer one meanwhile.
    const Reading r = batteryReportItem();
    if (!r) {
        return;
    }
    try {
        // A reset also skips the time-since-last-charge job, so that value stays as it was.
        if (IsReset(*r)) {
            ResetMainPageBasicField();
            return;
        }
        Calculate(*r);
        Init_TimeSinceLastCharge();
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // Ends this computation only; what it published so far stays.
    }
}

bool StatusPageViewModel::IsReset(const BatteryReportItem& r) const
{
    const BatteryStatus status = r.Status();
    if ((status == BatteryStatus::Charging || status == BatteryStatus::Discharging) && r.ChargeRate() == 0) {
        return true;
    }
    // The power manager is asked only while the reading says discharging. An estimate of 1000 days
    // and 23 hours has Days() equal to 1000 and still counts as usable; 1001 days does not.
    return status == BatteryStatus::Discharging &&
           services_.PowerManager()->RemainingDischargeTime().Days() > MaxDischargeDays;
}

void StatusPageViewModel::Calculate(const BatteryReportItem& r)
{
    const std::shared_ptr<Platform::Power::PowerManager> power = services_.PowerManager();
    const double pct = r.BatteryPercent();
    const double health = BatteryReportService::GetBatteryPhysicalPercentage(r);
    const double reportRate = BatteryReportService::GetChargeRateInPercentage(r);
    double rate = 0;
    double remaining = 0;
    // The power manager's own status picks the branch here, while the report-based estimates use
    // the status in the reading.
    if (power->BatteryStatus() == BatteryStatus::Discharging) {
        // The rate is derived from the time left, in percent per hour: 50 percent with 150 minutes
        // left gives 50 / 150 * 60 = 20.
        remaining = power->RemainingDischargeTime().TotalMinutes();
        // No time left gives no rate rather than a division by zero.
        rate = remaining > 0 ? pct / remaining * 60 : 0;
    } else {
        rate = reportRate;
        remaining = BatteryReportService::GetRemainingTimeInMinutes(pct, rate, r.Status());
    }
    // Gets the same arguments as the call in the else branch, so it is a separate estimate only
    // when the power manager reports discharging.
    const double crRemaining = BatteryReportService::GetRemainingTimeInMinutes(pct, reportRate, r.Status());
    const std::string status = Platform::Power::BatteryStatusName(r.Status());
    // Everything is computed before this point, so an exception above leaves the shown values
    // untouched. The lambda captures locals by reference and therefore relies on Publish running
    // it before returning.
    services_.Publish([&] {
        SetBatteryPercent(pct);
        SetBatteryStatusStr(status);
        SetPhysicalPer(health);
        SetChargeRatePercent(rate);
        SetRemainingTimeInMinutes(remaining);
        SetCR_RemainingTimeInMinutes(crRemaining);
        SetDesignCapacityInMilliwattHours(r.DesignCapacity());
        SetFullChargeCapacityInMilliwattHours(r.FullChargeCapacity());
        SetRemainingCapacityInMilliwattHours(r.RemainingCapacity());
        SetChargeRateInMilliwatts(r.ChargeRate());
    });
}

// Clears only what depends on a usable rate; percentage, health, capacities and the report-based
// remaining time keep their last values.
void StatusPageViewModel::ResetMainPageBasicField()
{
    services_.Publish([this] {
        SetBatteryStatusStr("...");
        SetChargeRatePercent(0);
        SetRemainingTimeInMinutes(0);
    });
}

void StatusPageViewModel::SetPhysicalPer(double value)
{
    // The number is set in every case; only the brush depends on ForHealth returning one.
    SetBatteryPhyPercent(value);
    if (std::optional<std::string> brush = BatteryLevelBrush::ForHealth(value)) {
        SetBattPhyPerBrush(std::move(*brush));
    }
}

void StatusPageViewModel::Init_TimeSinceLastCharge()
{
    services_.StartJob([this] {
        // The samples are fetched inside the job, which keeps the service read off the thread that
        // started the computation.
        const double minutes = Services::GlobalService::Calculate_TimeSinceLastCharge(BatteryItemsDescByDate());
        services_.Publish([&] { SetTimeSinceLastCharge(minutes); });
    });
}

// ---- Reading and list ----

std::shared_ptr<const BatteryReportItem> StatusPageViewModel::batteryReportItem() const
{
    return Shown(batteryReportItem_);
}

void StatusPageViewModel::SetbatteryReportItem(std::shared_ptr<const BatteryReportItem> value)
{
    // Stored without SetShown because the reading is not a bound property: no notification is
    // raised, so pool jobs can call this directly.
    std::lock_guard lock(ShownMutex());
    batteryReportItem_ = std::move(value);
}

BatteryItemList StatusPageViewModel::BatteryItemsDescByDate() const
{
    return hasVisited_ ? services_.BatteryService().BatteryItemsDescByDate() : BatteryItemList();
}

// ---- Bindings ----

const Framework::Mvvm::PropertyTable& StatusPageViewModel::Bindings() const
{
    using VM = StatusPageViewModel;
    // Built once and shared by all instances, since the getters receive the view model as an
    // argument. The names must match those passed to SetShown in the header, or change
    // notifications would name no bound property.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("IsMobileAdControlVisible", &VM::IsMobileAdControlVisible)
            .Property("IsDesktopAdControlVisible", &VM::IsDesktopAdControlVisible)
            .Property("CurrentDateTime", &VM::CurrentDateTime)
            .Property("BatteryPercent", &VM::BatteryPercent)
            .Property("BatteryStatusStr", [](const VM& vm) { return TextOrNothing(vm.BatteryStatusStr()); })
            .Property("BatteryPhyPercent", &VM::BatteryPhyPercent)
            .Property("ChargeRatePercent", &VM::ChargeRatePercent)
            .Property("RemainingTimeInMinutes", &VM::RemainingTimeInMinutes)
            .Property("CR_RemainingTimeInMinutes", &VM::CR_RemainingTimeInMinutes)
            .Property("TimeSinceLastCharge", &VM::TimeSinceLastCharge)
            .Property("BattPhyPerBrush", [](const VM& vm) { return TextOrNothing(vm.BattPhyPerBrush()); })
            .Property("DesignCapacityInMilliwattHours", &VM::DesignCapacityInMilliwattHours)
            .Property("FullChargeCapacityInMilliwattHours", &VM::FullChargeCapacityInMilliwattHours)
            .Property("RemainingCapacityInMilliwattHours", &VM::RemainingCapacityInMilliwattHours)
            .Property("ChargeRateInMilliwatts", &VM::ChargeRateInMilliwatts)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels::AppPage
