#include "app/commands/PageViews/MainPage/ToggleSettingsCardCommand.h"

#include "app/App.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/ViewModelLocator.h"

namespace Zandrell::Commands::PageViews::MainPage {

void ToggleSettingsCardCommand::Execute(const Platform::Object& /*parameter*/)
{
    if (App::Locator == nullptr) {
        return;
    }
    ViewModels::MainPageViewModel& viewModel = App::Locator->MainPageViewModel();
    viewModel.SetIsSettingCardOpen(!viewModel.IsSettingCardOpen());
}

} // namespace Zandrell::Commands::PageViews::MainPage
