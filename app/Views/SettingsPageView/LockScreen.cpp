#include "app/Views/SettingsPageView/LockScreen.h"

#include "app/viewmodels/SettingsPageViewModel.h"

namespace Zandrell::Views::SettingsPageView {

LockScreen::LockScreen(ViewModels::SettingsPageViewModel& viewModel)
    : QtPage("ms-appx:///Views/SettingsPageView/LockScreen.xaml", &viewModel)
{
    ConnectNamed({{"AdaptiveVisualStateGroup", AdaptiveVisualStateGroup},
                  {"VisualStateNarrow", VisualStateNarrow},
                  {"VisualStateNormal", VisualStateNormal},
                  {"VisualStateNormalWide", VisualStateNormalWide},
                  {"VisualStateWide", VisualStateWide}});
}

std::vector<QObject*> LockScreen::ConnectedElements() const
{
    return {AdaptiveVisualStateGroup, VisualStateNarrow, VisualStateNormal, VisualStateNormalWide, VisualStateWide};
}

} // namespace Zandrell::Views::SettingsPageView
