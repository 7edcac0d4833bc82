#include "app/Views/SettingsPageView/LockScreen.h"

#include "app/viewmodels/SettingsPageViewModel.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<LockScreen>& LockScreen::Names()
{
    static const Framework::Qt::QtNameTable<LockScreen> names{
        {"AdaptiveVisualStateGroup", &LockScreen::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &LockScreen::VisualStateNarrow},
        {"VisualStateNormal", &LockScreen::VisualStateNormal},
        {"VisualStateNormalWide", &LockScreen::VisualStateNormalWide},
        {"VisualStateWide", &LockScreen::VisualStateWide}};
    return names;
}

LockScreen::LockScreen(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/LockScreen.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::SettingsPageView
