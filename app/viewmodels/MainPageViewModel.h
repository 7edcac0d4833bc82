#pragma once

#include "app/commands/Navigation/GoTo_GraphPage_Command.h"
#include "app/commands/Navigation/GoTo_NotificationPage_Command.h"
#include "app/commands/Navigation/GoTo_StatisticsPage_Command.h"
#include "app/commands/Navigation/GoTo_StatusPage_Command.h"
#include "app/commands/PageViews/MainPage/ToggleSettingsCardCommand.h"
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
#include "platform/power/BatteryReport.h"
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

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::ViewModels {

// The main page: while it is shown, each report event of the aggregate battery is one sampling
// cycle (the reading becomes a stored sample unless it shows no rate while charging or
// discharging, or discharging with more than 1000 days to go), and the page shows the power
// manager's view of the battery, today's samples, the averages and the settings card.
//
// Threads: the navigation callbacks, the commands and every change of a shown value run on the
// user-interface thread; cycles after the first run on pool threads and may overlap, and so do
// their three jobs. The page's lists and the countdown to the next rebuild of today's list live
// under one mutex that is held only to replace, insert or copy, never while waiting for the
// user-interface thread or the database; the shown values and the latest reading live under
// another, held only to read or store one value, so that a job on a pool thread reads each whole.
//
// A brush is its application resource key ("BrushBatteryLevel1".."4", see BatteryLevelBrush);
// an empty key (boxed as nothing) is no brush yet.
class MainPageViewModel : public Mvvm::SharedValuesViewModelBase {
public:
    // The locator's: the battery service of AppState::Locator(), the process's aggregate battery
    // and power manager, the window's dispatcher, the process's pool, each looked up when used.
    MainPageViewModel();
    // The same with its own parts; the view model publishes through `dispatcher`, runs its cycles
    // and jobs on `pool`, and needs all of them for as long as a cycle or a job runs.
    MainPageViewModel(Services::BatteryService::BatteryService& batteryService,
                      std::shared_ptr<Platform::Power::Battery> battery,
                      std::shared_ptr<Platform::Power::PowerManager> powerManager, Framework::IDispatcher& dispatcher,
                      Framework::ThreadPool& pool);
    // Unsubscribes; cycles and jobs must have ended.
    ~MainPageViewModel() override;

    // Refreshes the settings card, copies the service's lists, runs the first cycle of the run on
    // the first visit only, then subscribes to the report event once.
    Framework::Task<void> OnNavigatedToAsync(Platform::Object parameter, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& state) override;
    // Unsubscribes; a cycle or job already running goes on.
    Framework::Task<void> OnNavigatedFromAsync(Framework::Navigation::StateDictionary& state, bool suspending) override;
    // Never cancels leaving the page; unsubscribes.
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args) override;

    Framework::Task<void> StartMainPageService();
    void RemoveBatteryReportHandler();
    // One cycle with the reading in batteryReportItem; ends quietly on any failure.
    Framework::Task<void> StartCalculating();
    // Starts the tile job on the pool and returns at once.
    void UpdateLiveTile();

    bool IsMainPageViewStart() const { return isMainPageViewStart_.load(); }
    // The latest reading: set when a cycle starts; null until then.
    std::shared_ptr<const Shared::Models::BatteryReportItem> batteryReportItem() const;
    void SetbatteryReportItem(std::shared_ptr<const Shared::Models::BatteryReportItem> value);
    // Snapshots of the page's lists, newest first.
    Models::Battery::BatteryItemList BatteryItemsDescByDate() const;
    Models::Battery::BatteryItemList OverAllBatteryItemsDescByDate() const;

    // Shown values. Set them on the user-interface thread; each raises its notification on a
    // change only.
    bool IsMobileAdControlVisible() const { return isMobileAdControlVisible_; }
    bool IsDesktopAdControlVisible() const { return isDesktopAdControlVisible_; }
    Platform::DateTime CurrentDateTime() const { return Shown(currentDateTime_); }
    void SetCurrentDateTime(Platform::DateTime value) { SetShown(currentDateTime_, value, "CurrentDateTime"); }
    // Empty until a cycle has shown a status.
    std::string BatteryStatusStr() const { return Shown(batteryStatusStr_); }
    void SetBatteryStatusStr(std::string value) { SetShown(batteryStatusStr_, std::move(value), "BatteryStatusStr"); }
    double BatteryPercent() const { return Shown(batteryPercent_); }
    void SetBatteryPercent(double value) { SetShown(batteryPercent_, value, "BatteryPercent"); }
    double BatteryPhyPercent() const { return Shown(batteryPhyPercent_); }
    void SetBatteryPhyPercent(double value) { SetShown(batteryPhyPercent_, value, "BatteryPhyPercent"); }
    double ChargeRatePercent() const { return Shown(chargeRatePercent_); }
    void SetChargeRatePercent(double value) { SetShown(chargeRatePercent_, value, "ChargeRatePercent"); }
    double AvgDischargeRatePercent() const { return Shown(avgDischargeRatePercent_); }
    void SetAvgDischargeRatePercent(double value)
    {
        SetShown(avgDischargeRatePercent_, value, "AvgDischargeRatePercent");
    }
    double AvgChargeRatePercent() const { return Shown(avgChargeRatePercent_); }
    void SetAvgChargeRatePercent(double value) { SetShown(avgChargeRatePercent_, value, "AvgChargeRatePercent"); }
    double RemainingTimeInMinutes() const { return Shown(remainingTimeInMinutes_); }
    void SetRemainingTimeInMinutes(double value) { SetShown(remainingTimeInMinutes_, value, "RemainingTimeInMinutes"); }
    double TimeSinceLastCharge() const { return Shown(timeSinceLastCharge_); }
    void SetTimeSinceLastCharge(double value) { SetShown(timeSinceLastCharge_, value, "TimeSinceLastCharge"); }
    std::string BatteryIconText() const { return Shown(batteryIconText_); }
    void SetBatteryIconText(std::string value) { SetShown(batteryIconText_, std::move(value), "BatteryIconText"); }
    std::string BattCurrPerBrush() const { return Shown(battCurrPerBrush_); }
    void SetBattCurrPerBrush(std::string value) { SetShown(battCurrPerBrush_, std::move(value), "BattCurrPerBrush"); }
    std::string BattPhyPerBrush() const { return Shown(battPhyPerBrush_); }
    void SetBattPhyPerBrush(std::string value) { SetShown(battPhyPerBrush_, std::move(value), "BattPhyPerBrush"); }
    // Today's samples, oldest first; null until the first rebuild. A new list object each time.
    std::shared_ptr<const Models::Battery::BatteryItemList> TodayBatteryItems() const
    {
        return Shown(todayBatteryItems_);
    }
    void SetTodayBatteryItems(std::shared_ptr<const Models::Battery::BatteryItemList> value)
    {
        SetShown(todayBatteryItems_, std::move(value), "TodayBatteryItems");
    }
    bool IsSettingCardOpen() const { return Shown(isSettingCardOpen_); }
    void SetIsSettingCardOpen(bool value) { SetShown(isSettingCardOpen_, value, "IsSettingCardOpen"); }

    // The settings card and the update-notes flag: the typed settings themselves. A getter gives
    // the setting's default when the stored value cannot be read; a setter stores (a failure
    // reaches the caller) and then always notifies.
    bool IsBattGrtPerSet() const;
    void SetIsBattGrtPerSet(bool value);
    std::int32_t BattGrtPercent() const;
    void SetBattGrtPercent(std::int32_t value);
    bool IsBattLessPerSet() const;
    void SetIsBattLessPerSet(bool value);
    std::int32_t BattLessPercent() const;
    void SetBattLessPercent(std::int32_t value);
    bool IsBattGrtDisRateSet() const;
    void SetIsBattGrtDisRateSet(bool value);
    std::int32_t BattGrtDisRate() const;
    void SetBattGrtDisRate(std::int32_t value);
    bool IsAppVerUpdated() const;
    void SetIsAppVerUpdated(bool value);

    Commands::PageViews::MainPage::ToggleSettingsCardCommand& ToggleSettingsCardCommand()
    {
        return toggleSettingsCardCommand_;
    }
    Commands::Navigation::GoTo_NotificationPage_Command& GoTo_NotificationPage_Command()
    {
        return goToNotificationPageCommand_;
    }
    Commands::Navigation::GoTo_StatusPage_Command& GoTo_StatusPage_Command() { return goToStatusPageCommand_; }
    Commands::Navigation::GoTo_StatisticsPage_Command& GoTo_StatisticsPage_Command()
    {
        return goToStatisticsPageCommand_;
    }
    Commands::Navigation::GoTo_GraphPage_Command& GoTo_GraphPage_Command() { return goToGraphPageCommand_; }

    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    using Reading = std::shared_ptr<const Shared::Models::BatteryReportItem>;

    void AddBatteryReportHandler();
    void AggregateBatteryOnReportUpdated(const std::weak_ptr<Platform::Power::Battery>& sender);
    Framework::Task<void> SetBatteryReportItem(Platform::Power::BatteryReport report);
    Framework::Task<void> StartCalculating(Reading r);
    bool IsSkipped(const Shared::Models::BatteryReportItem& r) const;
    void ResetMainPageBasicField();
    Framework::Task<void> SaveInfoIntoDatabase(const Shared::Models::BatteryReportItem& r);
    void Init_BasicInfo(const Shared::Models::BatteryReportItem& r);
    void SetCurrentPer(double per);
    void SetPhysicalPer(double per);
    void RefreshSettingsCard();
    void Init_TimeSinceLastCharge();
    void Init_TodaysBatteryData();
    void Init_AvgChargeRate();

    // Today's samples of the page's list, newest first.
    Models::Battery::BatteryItemList TodaysSamples() const;

    Services::SettingsServices::SettingsService& settings_;

    // Null: looked up when used.
    PageServices services_;

    std::atomic<bool> isMainPageViewStart_{false};

    // The report subscription, on the user-interface thread only.
    std::shared_ptr<Platform::Power::Battery> subscribedBattery_;
    Platform::EventSubscription reportSubscription_;

    mutable std::mutex listsMutex_;
    Models::Battery::BatteryItemList batteryItemsDescByDate_;
    Models::Battery::BatteryItemList overAllBatteryItemsDescByDate_;
    std::int32_t todayBatCount_ = 0;

    Reading batteryReportItem_;
    bool isMobileAdControlVisible_ = false;
    bool isDesktopAdControlVisible_ = false;
    Platform::DateTime currentDateTime_;
    std::string batteryStatusStr_;
    double batteryPercent_ = 0;
    double batteryPhyPercent_ = 0;
    double chargeRatePercent_ = 0;
    double avgDischargeRatePercent_ = 0;
    double avgChargeRatePercent_ = 0;
    double remainingTimeInMinutes_ = 0;
    double timeSinceLastCharge_ = 0;
    std::string batteryIconText_ = ":)";
    std::string battCurrPerBrush_;
    std::string battPhyPerBrush_;
    std::shared_ptr<const Models::Battery::BatteryItemList> todayBatteryItems_;
    bool isSettingCardOpen_ = false;

    Commands::PageViews::MainPage::ToggleSettingsCardCommand toggleSettingsCardCommand_;
    Commands::Navigation::GoTo_NotificationPage_Command goToNotificationPageCommand_;
    Commands::Navigation::GoTo_StatusPage_Command goToStatusPageCommand_;
    Commands::Navigation::GoTo_StatisticsPage_Command goToStatisticsPageCommand_;
    Commands::Navigation::GoTo_GraphPage_Command goToGraphPageCommand_;
};

} // namespace Zandrell::ViewModels
