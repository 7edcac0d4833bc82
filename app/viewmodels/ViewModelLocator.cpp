#include "app/viewmodels/ViewModelLocator.h"

namespace Zandrell::ViewModels {

Services::BatteryService::BatteryService& ViewModelLocator::BatteryService()
{
    return _BatteryService.Get();
}

ViewModels::MainPageViewModel& ViewModelLocator::MainPageViewModel()
{
    return _MainPageViewModel.Get();
}

AppPage::StatusPageViewModel& ViewModelLocator::StatusPageViewModel()
{
    return _StatusPageViewModel.Get();
}

AppPage::StatisticsPageViewModel& ViewModelLocator::StatisticsPageViewModel()
{
    return _StatisticsPageViewModel.Get();
}

AppPage::GraphPageViewModel& ViewModelLocator::GraphPageViewModel()
{
    return _GraphPageViewModel.Get();
}

ViewModels::SettingsPageViewModel& ViewModelLocator::SettingsPageViewModel()
{
    return _SettingsPageViewModel.Get();
}

ViewModels::BusyViewModel& ViewModelLocator::BusyViewModel()
{
    return _BusyViewModel.Get();
}

} // namespace Zandrell::ViewModels
