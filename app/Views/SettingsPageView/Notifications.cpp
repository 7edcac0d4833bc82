/*
 * Loads the notification settings page and connects its visual states; there are no click or
 * change handlers in this code.
 */
#include "app/Views/SettingsPageView/Notifications.h"

#include "app/viewmodels/SettingsPageViewModel.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<Notifications>& Notifications::Names()
{
    // One table serves all instances, as it stores member pointers. Each name must match an
    // element of the markup, and a new entry needs a matching QObject* member.
    static const Framework::Qt::QtNameTable<Notifications> names{
        {"AdaptiveVisualStateGroup", &Notifications::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &Notifications::visualStateNarrow_},
        {"VisualStateNormal", &Notifications::visualStateNormal_},
        {"VisualStateNormalWide", &Notifications::visualStateNormalWide_},
        {"VisualStateWide", &Notifications::visualStateWide_}};
    return names;
}

Notifications::Notifications(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/Notifications.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::SettingsPageView
