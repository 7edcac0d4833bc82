/*
 * Flips the open state of the settings card, which lives in the main page's view model and not in
 * the command.
 */
#include "app/commands/PageViews/MainPage/ToggleSettingsCardCommand.h"

#include "app/AppState.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/ViewModelLocator.h"

namespace Zandrell::Commands::PageViews::MainPage {

void ToggleSettingsCardCommand::Execute(const Platform::Object& /*parameter*/)
{
    ViewModels::ViewModelLocator* locator = AppState::Locator();
    if (locator == nullptr) {
        return;
    }
    ViewModels::MainPageViewModel& viewModel = locator->MainPageViewModel();
    // Writes the opposite of the current state, so a second run restores the first.
    viewModel.SetIsSettingCardOpen(!viewModel.IsSettingCardOpen());
}

} // namespace Zandrell::Commands::PageViews::MainPage
