/*
 * Hands out the battery service and the view models, each from its own Kept slot that constructs
 * on first use. A constructor must not read its own property here, directly or through another
 * object, because call_once would then wait on itself.
 */
#include "app/viewmodels/ViewModelLocator.h"

namespace Zandrell::ViewModels {

Services::BatteryService::BatteryService& ViewModelLocator::BatteryService()
{
    return batteryService_.Get();
}

ViewModels::MainPageViewModel& ViewModelLocator::MainPageViewModel()
{
    return mainPageViewModel_.Get();
}

AppPage::StatusPageViewModel& ViewModelLocator::StatusPageViewModel()
{
    return statusPageViewModel_.Get();
}

AppPage::StatisticsPageViewModel& ViewModelLocator::StatisticsPageViewModel()
{
    return statisticsPageViewModel_.Get();
}

AppPage::GraphPageViewModel& ViewModelLocator::GraphPageViewModel()
{
    return graphPageViewModel_.Get();
}

ViewModels::SettingsPageViewModel& ViewModelLocator::SettingsPageViewModel()
{
    return settingsPageViewModel_.Get();
}

ViewModels::BusyViewModel& ViewModelLocator::BusyViewModel()
{
    return busyViewModel_.Get();
}

} // namespace Zandrell::ViewModels
