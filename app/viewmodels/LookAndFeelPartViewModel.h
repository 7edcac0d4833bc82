#pragma once

#include "app/mvvm/ViewModelBase.h"
#include "app/services/SettingsServices/Theme.h"
#include "framework/mvvm/PropertyTable.h"

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::ViewModels {

// The look-and-feel page's theme. Keeps no value: every read goes to the typed setting. Always
// over SettingsService::Instance() (no designer on Linux).
class LookAndFeelPartViewModel : public Mvvm::ViewModelBase {
public:
    LookAndFeelPartViewModel();

    // The typed setting AppTheme (default Light). A write stores it, applies it to the window
    // root and the shell's menu (SettingsService::SetAppTheme: on the user-interface thread,
    // once both exist), then raises "CurrentTheme" on every assignment; a failure of the setter
    // propagates and raises nothing.
    Services::SettingsServices::Theme CurrentTheme() const;
    void SetCurrentTheme(Services::SettingsServices::Theme value);

    // CurrentTheme, boxed as the enumeration's number (Light 0, Dark 1, Black 2).
    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    Services::SettingsServices::SettingsService* settings_ = nullptr;
};

} // namespace Zandrell::ViewModels
