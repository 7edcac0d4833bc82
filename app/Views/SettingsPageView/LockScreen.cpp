/*
 * Loads the lock-screen settings page and connects its visual states; it adds no handlers of its
 * own.
 */
#include "app/Views/SettingsPageView/LockScreen.h"

#include "app/viewmodels/SettingsPageViewModel.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<LockScreen>& LockScreen::Names()
{
    // Built on the first call and shared by every instance, which works because the entries are
    // member pointers, not addresses inside one page.
    static const Framework::Qt::QtNameTable<LockScreen> names{
        {"AdaptiveVisualStateGroup", &LockScreen::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &LockScreen::visualStateNarrow_},
        {"VisualStateNormal", &LockScreen::visualStateNormal_},
        {"VisualStateNormalWide", &LockScreen::visualStateNormalWide_},
        {"VisualStateWide", &LockScreen::visualStateWide_}};
    return names;
}

LockScreen::LockScreen(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/LockScreen.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::SettingsPageView
