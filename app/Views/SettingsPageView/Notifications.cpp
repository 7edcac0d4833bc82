#include "app/Views/SettingsPageView/Notifications.h"

#include "app/viewmodels/SettingsPageViewModel.h"

namespace Zandrell::Views::SettingsPageView {

Notifications::Notifications(ViewModels::SettingsPageViewModel& viewModel)
    : QtPage("ms-appx:///Views/SettingsPageView/Notifications.xaml", &viewModel)
{
    ConnectNamed({{"AdaptiveVisualStateGroup", AdaptiveVisualStateGroup},
                  {"VisualStateNarrow", VisualStateNarrow},
                  {"VisualStateNormal", VisualStateNormal},
                  {"VisualStateNormalWide", VisualStateNormalWide},
                  {"VisualStateWide", VisualStateWide}});
}

std::vector<QObject*> Notifications::ConnectedElements() const
{
    return {AdaptiveVisualStateGroup, VisualStateNarrow, VisualStateNormal, VisualStateNormalWide, VisualStateWide};
}

} // namespace Zandrell::Views::SettingsPageView
