#pragma once

#include "app/commands/PageViews/StatisticsPage/TimePeriodClickCommand.h"
#include "app/models/Battery/BatteryItemList.h"
#include "app/models/TimeCollection.h"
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
#include "platform/foundation/Object.h"
#include "platform/power/Battery.h"
#include "shared/models/BatteryReportItem.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace Zandrell::Services::BatteryService {
class BatteryService;
}

namespace Zandrell::ViewModels::AppPage {

// Shares of time charging, discharging and idle, each a whole percent.
struct CharOrDisTimePer {
    double chargingTimePer = 0;
    double dischargingTimePer = 0;
    double idleTimePer = 0;
};

// The statistics page: time per state with its shares, plug-ins and average rates over Today,
// Weekly (today and the six days before) or Overall. Every visit opens on Weekly. Stores nothing.
//
// Threads: the navigation callbacks, the command and StartCalculating run on the user-interface
// thread; each choice starts three pool jobs that publish through the dispatcher. Each choice
// builds a new list that nobody changes afterwards, and its jobs compute on that list and that
// choice's reading; a job whose choice has been superseded by the time it publishes is dropped,
// so a slow job of an earlier choice cannot overwrite the later choice's values.
//
// A brush is its application resource key ("Acent_Brush", "Acent_BrushTrans", "White_Brush").
class StatisticsPageViewModel : public Mvvm::SharedValuesViewModelBase {
public:
    // The locator's battery service, the process's aggregate battery, the window's dispatcher
    // and the process's pool, each looked up when used.
    StatisticsPageViewModel();
    // The same with its own parts, which must outlive every job.
    StatisticsPageViewModel(Services::BatteryService::BatteryService& batteryService,
                            std::shared_ptr<Platform::Power::Battery> battery, Framework::IDispatcher& dispatcher,
                            Framework::ThreadPool& pool);

    Framework::Task<void> OnNavigatedToAsync(Platform::Object parameter, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& state) override;
    Framework::Task<void> OnNavigatedFromAsync(Framework::Navigation::StateDictionary& state, bool suspending) override;
    // Never cancels leaving the page.
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args) override;

    // On the user-interface thread: chooses the samples of the period by calendar date, shows
    // its button as chosen and starts the three jobs. A failure ends this choice quietly.
    void StartCalculating(Models::TimeCollection period);
    void ResetMenuStyle();
    void Init_AvgChargeRate();
    void Init_TotalPluggedInCount();
    void Init_ChargOrDisTiming();

    // Above 10 minutes in all: the charging and discharging shares rounded to 2 decimals, then cut
    // to whole percents; idle takes the rest. 10 minutes or less: all 0.
    static CharOrDisTimePer ClaculateChargingTimePer(double charging, double discharging, double idle);

    // The reading of the last choice; null before the first.
    std::shared_ptr<const Shared::Models::BatteryReportItem> batteryReportItem() const;
    // The samples of the chosen period, newest first; never null. Replaced, never changed.
    std::shared_ptr<const Models::Battery::BatteryItemList> BatteryItemsDescByDate() const;

    // Shown values; set them on the user-interface thread. Each notifies on a change only.
    bool IsMobileAdControlVisible() const { return isMobileAdControlVisible_; }
    bool IsDesktopAdControlVisible() const { return isDesktopAdControlVisible_; }
    Platform::DateTime CurrentDateTime() const { return Shown(currentDateTime_); }
    void SetCurrentDateTime(Platform::DateTime value) { SetShown(currentDateTime_, value, "CurrentDateTime"); }
    Models::TimeCollection CurrTimeCollection() const { return Shown(currTimeCollection_); }
    double BatteryPercent() const { return Shown(batteryPercent_); }
    std::string BatteryStatusStr() const { return Shown(batteryStatusStr_); }
    double AvgDischargeRatePercent() const { return Shown(avgDischargeRatePercent_); }
    void SetAvgDischargeRatePercent(double value)
    {
        SetShown(avgDischargeRatePercent_, value, "AvgDischargeRatePercent");
    }
    double AvgChargeRatePercent() const { return Shown(avgChargeRatePercent_); }
    void SetAvgChargeRatePercent(double value) { SetShown(avgChargeRatePercent_, value, "AvgChargeRatePercent"); }
    double DischargingTimePer() const { return Shown(dischargingTimePer_); }
    void SetDischargingTimePer(double value) { SetShown(dischargingTimePer_, value, "DischargingTimePer"); }
    double ChargingTimePer() const { return Shown(chargingTimePer_); }
    void SetChargingTimePer(double value) { SetShown(chargingTimePer_, value, "ChargingTimePer"); }
    double IdleTimePer() const { return Shown(idleTimePer_); }
    void SetIdleTimePer(double value) { SetShown(idleTimePer_, value, "IdleTimePer"); }
    std::string TotalPluggedInCount() const { return Shown(totalPluggedInCount_); }
    void SetTotalPluggedInCount(std::string value)
    {
        SetShown(totalPluggedInCount_, std::move(value), "TotalPluggedInCount");
    }
    double TotalChargingTime() const { return Shown(totalChargingTime_); }
    void SetTotalChargingTime(double value) { SetShown(totalChargingTime_, value, "TotalChargingTime"); }
    double TotalDischargingTime() const { return Shown(totalDischargingTime_); }
    void SetTotalDischargingTime(double value) { SetShown(totalDischargingTime_, value, "TotalDischargingTime"); }
    double TotalIdleTime() const { return Shown(totalIdleTime_); }
    void SetTotalIdleTime(double value) { SetShown(totalIdleTime_, value, "TotalIdleTime"); }
    // Button n of 1..3: Today, Weekly, Overall.
    std::string SelectedBGBrush(int button) const;
    std::string SelectedFGBrush(int button) const;
    std::string SelectedBGBrush_Menu1() const { return SelectedBGBrush(1); }
    std::string SelectedBGBrush_Menu2() const { return SelectedBGBrush(2); }
    std::string SelectedBGBrush_Menu3() const { return SelectedBGBrush(3); }
    std::string SelectedFGBrush_Menu1() const { return SelectedFGBrush(1); }
    std::string SelectedFGBrush_Menu2() const { return SelectedFGBrush(2); }
    std::string SelectedFGBrush_Menu3() const { return SelectedFGBrush(3); }

    Commands::PageViews::StatisticsPage::TimePeriodClickCommand& TimePeriodClickCommand()
    {
        return timePeriodClickCommand_;
    }

    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    using Reading = std::shared_ptr<const Shared::Models::BatteryReportItem>;
    using ItemsPtr = std::shared_ptr<const Models::Battery::BatteryItemList>;

    // What one choice's jobs compute on.
    struct Choice {
        std::uint64_t number = 0;
        ItemsPtr items;
        Reading reading;
    };

    Choice CurrentChoice() const;
    void SetButton(int button, const char* background, const char* foreground);
    // Publishes the action unless a later choice has been made meanwhile.
    void PublishFor(std::uint64_t choice, const std::function<void()>& action) const;

    Commands::PageViews::StatisticsPage::TimePeriodClickCommand timePeriodClickCommand_;

    // Null: looked up when used.
    PageServices services_;

    // Counts the choices; changed on the user-interface thread only.
    std::atomic<std::uint64_t> choiceNumber_{0};

    bool isMobileAdControlVisible_ = false;
    bool isDesktopAdControlVisible_ = false;
    Platform::DateTime currentDateTime_;
    Models::TimeCollection currTimeCollection_ = Models::TimeCollection::Weekly;
    Reading batteryReportItem_;
    ItemsPtr batteryItemsDescByDate_;
    double batteryPercent_ = 0;
    std::string batteryStatusStr_;
    double avgDischargeRatePercent_ = 0;
    double avgChargeRatePercent_ = 0;
    double dischargingTimePer_ = 0;
    double chargingTimePer_ = 0;
    double idleTimePer_ = 0;
    std::string totalPluggedInCount_;
    double totalChargingTime_ = 0;
    double totalDischargingTime_ = 0;
    double totalIdleTime_ = 0;
    std::string selectedBgBrush_[3];
    std::string selectedFgBrush_[3];
};

} // namespace Zandrell::ViewModels::AppPage
