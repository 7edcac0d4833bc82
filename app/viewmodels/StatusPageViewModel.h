#pragma once

#include "app/models/Battery/BatteryItemList.h"
#include "app/mvvm/SharedValuesViewModelBase.h"
#include "app/viewmodels/PageServices.h"
#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/IDispatcher.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"
#include "platform/power/Battery.h"
#include "platform/power/PowerManager.h"
#include "shared/models/BatteryReportItem.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

namespace Zandrell::Services::BatteryService {
class BatteryService;
}

namespace Zandrell::ViewModels::AppPage {

// The status page: the aggregate battery report's raw values and what follows from them. Each
// visit computes once from a fresh report on the user-interface thread, then follows the report
// events until the page is left. Stores nothing.
//
// Threads: the navigation callbacks run on the user-interface thread; report events are handled
// on pool threads and may overlap, the last publication winning. Every shown value changes on the
// user-interface thread; its field lives under a mutex held only to read or store it, so pool
// threads and tests can read whole values.
//
// A brush is its application resource key ("BrushBatteryLevel1".."4"); empty is no brush yet.
class StatusPageViewModel : public Mvvm::SharedValuesViewModelBase {
public:
    // The locator's battery service, the process's aggregate battery and power manager, the
    // window's dispatcher and the process's pool, each looked up when used.
    StatusPageViewModel();
    // The same with its own parts, which must outlive every computation and job.
    StatusPageViewModel(Services::BatteryService::BatteryService& batteryService,
                        std::shared_ptr<Platform::Power::Battery> battery,
                        std::shared_ptr<Platform::Power::PowerManager> powerManager, Framework::IDispatcher& dispatcher,
                        Framework::ThreadPool& pool);
    // Unsubscribes; jobs must have ended.
    ~StatusPageViewModel() override;

    // Reads a fresh report, computes once, then subscribes to the report event once, even when
    // the computation failed.
    Framework::Task<void> OnNavigatedToAsync(Platform::Object parameter, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& state) override;
    Framework::Task<void> OnNavigatedFromAsync(Framework::Navigation::StateDictionary& state, bool suspending) override;
    // Never cancels leaving the page.
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args) override;

    // Computes and publishes the values of batteryReportItem; nothing without a reading. A
    // failure ends this computation only.
    void StartCalculating();
    void ResetMainPageBasicField();
    // On the user-interface thread. A health above 100 or not a number keeps the previous brush.
    void SetPhysicalPer(double value);
    // Starts the time-since-last-charge job on the pool and returns at once.
    void Init_TimeSinceLastCharge();

    // The latest reading; null before the first visit.
    std::shared_ptr<const Shared::Models::BatteryReportItem> batteryReportItem() const;
    void SetbatteryReportItem(std::shared_ptr<const Shared::Models::BatteryReportItem> value);
    // The battery service's samples of today and the six days before, newest first: the service
    // is read again at each call, so later saves are seen; empty before the first visit.
    Models::Battery::BatteryItemList BatteryItemsDescByDate() const;

    // Shown values; set them on the user-interface thread. Each notifies on a change only.
    bool IsMobileAdControlVisible() const { return isMobileAdControlVisible_; }
    bool IsDesktopAdControlVisible() const { return isDesktopAdControlVisible_; }
    Platform::DateTime CurrentDateTime() const { return Shown(currentDateTime_); }
    void SetCurrentDateTime(Platform::DateTime value) { SetShown(currentDateTime_, value, "CurrentDateTime"); }
    double BatteryPercent() const { return Shown(batteryPercent_); }
    void SetBatteryPercent(double value) { SetShown(batteryPercent_, value, "BatteryPercent"); }
    std::string BatteryStatusStr() const { return Shown(batteryStatusStr_); }
    void SetBatteryStatusStr(std::string value) { SetShown(batteryStatusStr_, std::move(value), "BatteryStatusStr"); }
    double BatteryPhyPercent() const { return Shown(batteryPhyPercent_); }
    void SetBatteryPhyPercent(double value) { SetShown(batteryPhyPercent_, value, "BatteryPhyPercent"); }
    double ChargeRatePercent() const { return Shown(chargeRatePercent_); }
    void SetChargeRatePercent(double value) { SetShown(chargeRatePercent_, value, "ChargeRatePercent"); }
    double RemainingTimeInMinutes() const { return Shown(remainingTimeInMinutes_); }
    void SetRemainingTimeInMinutes(double value) { SetShown(remainingTimeInMinutes_, value, "RemainingTimeInMinutes"); }
    double CR_RemainingTimeInMinutes() const { return Shown(crRemainingTimeInMinutes_); }
    void SetCR_RemainingTimeInMinutes(double value)
    {
        SetShown(crRemainingTimeInMinutes_, value, "CR_RemainingTimeInMinutes");
    }
    double TimeSinceLastCharge() const { return Shown(timeSinceLastCharge_); }
    void SetTimeSinceLastCharge(double value) { SetShown(timeSinceLastCharge_, value, "TimeSinceLastCharge"); }
    std::string BattPhyPerBrush() const { return Shown(battPhyPerBrush_); }
    void SetBattPhyPerBrush(std::string value) { SetShown(battPhyPerBrush_, std::move(value), "BattPhyPerBrush"); }
    std::int32_t DesignCapacityInMilliwattHours() const { return Shown(designCapacityInMilliwattHours_); }
    void SetDesignCapacityInMilliwattHours(std::int32_t value)
    {
        SetShown(designCapacityInMilliwattHours_, value, "DesignCapacityInMilliwattHours");
    }
    std::int32_t FullChargeCapacityInMilliwattHours() const { return Shown(fullChargeCapacityInMilliwattHours_); }
    void SetFullChargeCapacityInMilliwattHours(std::int32_t value)
    {
        SetShown(fullChargeCapacityInMilliwattHours_, value, "FullChargeCapacityInMilliwattHours");
    }
    std::int32_t RemainingCapacityInMilliwattHours() const { return Shown(remainingCapacityInMilliwattHours_); }
    void SetRemainingCapacityInMilliwattHours(std::int32_t value)
    {
        SetShown(remainingCapacityInMilliwattHours_, value, "RemainingCapacityInMilliwattHours");
    }
    std::int32_t ChargeRateInMilliwatts() const { return Shown(chargeRateInMilliwatts_); }
    void SetChargeRateInMilliwatts(std::int32_t value)
    {
        SetShown(chargeRateInMilliwatts_, value, "ChargeRateInMilliwatts");
    }

    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    using Reading = std::shared_ptr<const Shared::Models::BatteryReportItem>;

    void AddBatteryReportHandler();
    void RemoveBatteryReportHandler();
    void AggregateBatteryOnReportUpdated(const std::weak_ptr<Platform::Power::Battery>& sender);
    bool IsReset(const Shared::Models::BatteryReportItem& r) const;
    void Calculate(const Shared::Models::BatteryReportItem& r);

    // Null: looked up when used.
    PageServices services_;

    // The service's list is read only once a visit has taken it.
    std::atomic<bool> hasVisited_{false};

    // The report subscription, on the user-interface thread only.
    std::shared_ptr<Platform::Power::Battery> subscribedBattery_;
    Platform::EventSubscription reportSubscription_;

    bool isMobileAdControlVisible_ = false;
    bool isDesktopAdControlVisible_ = false;
    Platform::DateTime currentDateTime_;
    Reading batteryReportItem_;
    double batteryPercent_ = 0;
    std::string batteryStatusStr_;
    double batteryPhyPercent_ = 0;
    double chargeRatePercent_ = 0;
    double remainingTimeInMinutes_ = 0;
    double crRemainingTimeInMinutes_ = 0;
    double timeSinceLastCharge_ = 0;
    std::string battPhyPerBrush_;
    std::int32_t designCapacityInMilliwattHours_ = 0;
    std::int32_t fullChargeCapacityInMilliwattHours_ = 0;
    std::int32_t remainingCapacityInMilliwattHours_ = 0;
    std::int32_t chargeRateInMilliwatts_ = 0;
};

} // namespace Zandrell::ViewModels::AppPage
