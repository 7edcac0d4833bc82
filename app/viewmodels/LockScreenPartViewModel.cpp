/*
 * Passes one bindable Boolean between a view and the settings singleton, with getter, setter and
 * binding table all working through the pointer taken at construction.
 */
#include "app/viewmodels/LockScreenPartViewModel.h"

#include "app/services/SettingsServices/SettingsService.h"
#include "framework/mvvm/PropertyTableBuilder.h"

namespace Zandrell::ViewModels {

using Services::SettingsServices::SettingsService;

LockScreenPartViewModel::LockScreenPartViewModel() : settings_(&SettingsService::Instance()) {}

bool LockScreenPartViewModel::IsBadgeNotificationOn() const
{
    return settings_->SS_IsBadgeNotificationOn();
}

void LockScreenPartViewModel::SetIsBadgeNotificationOn(bool value)
{
    settings_->SetSS_IsBadgeNotificationOn(value);
    // Comes after the store, so a listener that reads back at once gets the stored value.
    RaisePropertyChanged("IsBadgeNotificationOn");
}

const Framework::Mvvm::PropertyTable& LockScreenPartViewModel::Bindings() const
{
    using VM = LockScreenPartViewModel;
    // Built on the first call and shared by every instance, as it is made from member pointers.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("IsBadgeNotificationOn", &VM::IsBadgeNotificationOn, &VM::SetIsBadgeNotificationOn)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
