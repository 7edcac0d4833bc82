#include "app/Views/SettingsPageView/Notifications.h"

#include "app/viewmodels/SettingsPageViewModel.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<Notifications>& Notifications::Names()
{
    static const Framework::Qt::QtNameTable<Notifications> names{
        {"AdaptiveVisualStateGroup", &Notifications::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &Notifications::VisualStateNarrow},
        {"VisualStateNormal", &Notifications::VisualStateNormal},
        {"VisualStateNormalWide", &Notifications::VisualStateNormalWide},
        {"VisualStateWide", &Notifications::VisualStateWide}};
    return names;
}

Notifications::Notifications(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/Notifications.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::SettingsPageView
