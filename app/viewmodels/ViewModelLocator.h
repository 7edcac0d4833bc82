#pragma once

#include "app/services/BatteryService/BatteryService.h"
#include "app/viewmodels/BusyViewModel.h"
#include "app/viewmodels/GraphPageViewModel.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "app/viewmodels/StatisticsPageViewModel.h"
#include "app/viewmodels/StatusPageViewModel.h"

#include <memory>
#include <mutex>

namespace Zandrell::ViewModels {

// The application resource "Locator": the one battery service and the long-lived view models.
// Each property makes its object with the default constructor at its first read, from any
// thread, gives that same object to every later read, and never releases it while the
// application runs. Each view model, as it comes, is a property of the same shape, after this
// one and in this order: MainPageViewModel, StatusPageViewModel, StatisticsPageViewModel,
// GraphPageViewModel, SettingsPageViewModel, BusyViewModel; e.g.
//   MainPageViewModel& MainPageViewModel() { return mainPageViewModel_.Get(); }
// over a field Kept<MainPageViewModel> mainPageViewModel_.
class ViewModelLocator {
public:
    ViewModelLocator() = default;
    ViewModelLocator(const ViewModelLocator&) = delete;
    ViewModelLocator& operator=(const ViewModelLocator&) = delete;

    Services::BatteryService::BatteryService& BatteryService();
    ViewModels::MainPageViewModel& MainPageViewModel();
    AppPage::StatusPageViewModel& StatusPageViewModel();
    AppPage::StatisticsPageViewModel& StatisticsPageViewModel();
    AppPage::GraphPageViewModel& GraphPageViewModel();
    ViewModels::SettingsPageViewModel& SettingsPageViewModel();
    ViewModels::BusyViewModel& BusyViewModel();

private:
    // Two first reads at the same moment make one object; a constructor that throws leaves the
    // slot empty for the next read to try again.
    template <class T>
    class Kept {
    public:
        T& Get()
        {
            std::call_once(made_, [this] { object_ = std::make_unique<T>(); });
            return *object_;
        }

    private:
        std::once_flag made_;
        std::unique_ptr<T> object_;
    };

    Kept<Services::BatteryService::BatteryService> batteryService_;
    Kept<ViewModels::MainPageViewModel> mainPageViewModel_;
    Kept<AppPage::StatusPageViewModel> statusPageViewModel_;
    Kept<AppPage::StatisticsPageViewModel> statisticsPageViewModel_;
    Kept<AppPage::GraphPageViewModel> graphPageViewModel_;
    Kept<ViewModels::SettingsPageViewModel> settingsPageViewModel_;
    Kept<ViewModels::BusyViewModel> busyViewModel_;
};

} // namespace Zandrell::ViewModels
