/*
 * Passes the theme choice between a view and the settings singleton, with getter, setter and
 * binding table all working through the pointer taken at construction.
 */
#include "app/viewmodels/LookAndFeelPartViewModel.h"

#include "app/services/SettingsServices/SettingsService.h"
#include "framework/mvvm/PropertyTableBuilder.h"

namespace Zandrell::ViewModels {

using Services::SettingsServices::SettingsService;
using Services::SettingsServices::Theme;

LookAndFeelPartViewModel::LookAndFeelPartViewModel() : settings_(&SettingsService::Instance()) {}

Theme LookAndFeelPartViewModel::CurrentTheme() const
{
    return settings_->AppTheme();
}

void LookAndFeelPartViewModel::SetCurrentTheme(Theme value)
{
    // Must precede the notification: a listener reads CurrentTheme back from the settings.
    settings_->SetAppTheme(value);
    RaisePropertyChanged("CurrentTheme");
}

const Framework::Mvvm::PropertyTable& LookAndFeelPartViewModel::Bindings() const
{
    using VM = LookAndFeelPartViewModel;
    // A function-local static, so the table is built once and the returned reference stays valid.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("CurrentTheme", &VM::CurrentTheme, &VM::SetCurrentTheme)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
