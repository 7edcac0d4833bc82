#pragma once

#include "app/mvvm/ViewModelBase.h"
#include "framework/mvvm/PropertyTable.h"

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::ViewModels {

// The lock-screen page's badge switch. Keeps no value: every read goes to the typed setting.
// Always over SettingsService::Instance() (no designer on Linux). The page's button binds
// SettingsPartViewModel::OpenLockScreenSettingCommand.
class LockScreenPartViewModel : public Mvvm::ViewModelBase {
public:
    LockScreenPartViewModel();

    // The typed setting SS_IsBadgeNotificationOn (default true). A write stores it and its raw
    // key "IsBadgeNotificationOn", then raises "IsBadgeNotificationOn" on every assignment; a
    // failure of the setter propagates and raises nothing.
    bool IsBadgeNotificationOn() const;
    void SetIsBadgeNotificationOn(bool value);

    // IsBadgeNotificationOn.
    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    Services::SettingsServices::SettingsService* settings_ = nullptr;
};

} // namespace Zandrell::ViewModels
