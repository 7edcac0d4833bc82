/*
 * Makes the six part view models behind the settings and about pages and publishes them to
 * bindings by name. The constructor creates them, the getters hand out the shared pointers, and
 * the table built in Bindings() reads them through those getters.
 */
#include "app/viewmodels/SettingsPageViewModel.h"

#include "framework/mvvm/PropertyTableBuilder.h"

namespace Zandrell::ViewModels {

SettingsPageViewModel::SettingsPageViewModel()
    : settingsPartViewModel_(std::make_shared<ViewModels::SettingsPartViewModel>()),
      liveTilesPartViewModel_(std::make_shared<ViewModels::LiveTilesPartViewModel>()),
      lookAndFeelPartViewModel_(std::make_shared<ViewModels::LookAndFeelPartViewModel>()),
      notificationsPartViewModel_(std::make_shared<ViewModels::NotificationsPartViewModel>()),
      lockScreenPartViewModel_(std::make_shared<ViewModels::LockScreenPartViewModel>()),
      aboutPartViewModel_(std::make_shared<ViewModels::AboutPartViewModel>())
{}

const Framework::Mvvm::PropertyTable& SettingsPageViewModel::Bindings() const
{
    using VM = SettingsPageViewModel;
    // Built on the first call and shared by every instance from then on. That works because the
    // entries are member-function pointers, which hold no particular view model.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("SettingsPartViewModel", &VM::SettingsPartViewModel)
            .Property("LiveTilesPartViewModel", &VM::LiveTilesPartViewModel)
            .Property("LookAndFeelPartViewModel", &VM::LookAndFeelPartViewModel)
            .Property("NotificationsPartViewModel", &VM::NotificationsPartViewModel)
            .Property("LockScreenPartViewModel", &VM::LockScreenPartViewModel)
            .Property("AboutPartViewModel", &VM::AboutPartViewModel)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
