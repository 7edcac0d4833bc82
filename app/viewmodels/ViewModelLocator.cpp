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

} // namespace Zandrell::ViewModels
