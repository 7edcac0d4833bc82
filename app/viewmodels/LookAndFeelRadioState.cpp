/*
 * Turns the stored theme into the radio button to check, and a checked button's tag back into a
 * theme; one flag swallows the event that arrival causes, so OnNavigatedTo must run before the
 * page checks a button.
 */
#include "app/viewmodels/LookAndFeelRadioState.h"

#include "app/services/SettingsServices/Theme.h"
#include "app/viewmodels/LookAndFeelPartViewModel.h"
#include "app/viewmodels/RadioTag.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Zandrell::ViewModels {

using Services::SettingsServices::Theme;

LookAndFeelRadioState::LookAndFeelRadioState(ViewModelSource viewModel) : viewModel_(std::move(viewModel))
{
    // Tests the member, because the parameter has already been moved from.
    if (!viewModel_) {
        throw std::invalid_argument("The look-and-feel radio buttons need their view model");
    }
}

ThemeRadio LookAndFeelRadioState::OnNavigatedTo()
{
    canThemeRadioEventFire_ = false;
    switch (viewModel_().CurrentTheme()) {
    case Theme::Dark:
        return ThemeRadio::RadioDark;
    case Theme::Light:
        return ThemeRadio::RadioLight;
    default:
        return ThemeRadio::None;
    }
}

void LookAndFeelRadioState::OnChecked(const Platform::Object& tag)
{
    if (!canThemeRadioEventFire_) {
        canThemeRadioEventFire_ = true;
        return;
    }
    const std::optional<std::int32_t> number = RadioTagNumber(tag);
    // An empty optional equals no number, so a non-numeric tag fails both tests.
    if (number == RadioDarkTag) {
        viewModel_().SetCurrentTheme(Theme::Dark);
    } else if (number == RadioLightTag) {
        viewModel_().SetCurrentTheme(Theme::Light);
    }
}

} // namespace Zandrell::ViewModels
