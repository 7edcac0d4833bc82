/*
 * Connects the alert settings page to the application's settings and holds no copy of any value. A
 * bound control reads through a getter straight from the settings object, and an edit comes back
 * through the matching setter, which writes first and notifies second. The binding table at the
 * end pairs these methods with the names used in the notifications, so a property's name has to be
 * spelled alike in both places. Six of the properties also exist on the main page's view model; a
 * notification raised here comes from this object only, and the main page refreshes its card when
 * it is navigated to.
 */
#include "app/viewmodels/NotificationsPartViewModel.h"

#include "app/services/SettingsServices/SettingsService.h"
#include "framework/mvvm/PropertyTableBuilder.h"

namespace Zandrell::ViewModels {

using Services::SettingsServices::SettingsService;

// Keeps only the address of the shared instance, which therefore has to outlive this object.
// Nothing reassigns the pointer later, so the methods below use it without a null check.
NotificationsPartViewModel::NotificationsPartViewModel() : settings_(&SettingsService::Instance()) {}

bool NotificationsPartViewModel::IsBattFullSet() const
{
    return settings_->SS_IsBattFullSet();
}

void NotificationsPartViewModel::SetIsBattFullSet(bool value)
{
    // The write has to come before the notification: a listener that reads the property back while
    // handling it goes through the getter to the settings, and in the reverse order it would still
    // find the old value there.
    settings_->SetSS_IsBattFullSet(value);
    RaisePropertyChanged("IsBattFullSet");
}

bool NotificationsPartViewModel::IsBattLowSet() const
{
    return settings_->SS_IsBattLowSet();
}

void NotificationsPartViewModel::SetIsBattLowSet(bool value)
{
    settings_->SetSS_IsBattLowSet(value);
    // There is no equality check in front of this, so a listener that assigns the same property
    // again in response would set off another notification.
    RaisePropertyChanged("IsBattLowSet");
}

bool NotificationsPartViewModel::IsBattGrtPerSet() const
{
    return settings_->SS_IsBattGrtPerSet();
}

// Assigns the switch alone. The percentage is a property of its own and is not assigned here, so
// switching the alert off and on again does not go through SetBattGrtPercent.
void NotificationsPartViewModel::SetIsBattGrtPerSet(bool value)
{
    settings_->SetSS_IsBattGrtPerSet(value);
    RaisePropertyChanged("IsBattGrtPerSet");
}

std::int32_t NotificationsPartViewModel::BattGrtPercent() const
{
    return settings_->SS_BattGrtPercent();
}

void NotificationsPartViewModel::SetBattGrtPercent(std::int32_t value)
{
    // The number is handed on exactly as given; this layer neither clamps it nor compares it with
    // the lower limit in BattLessPercent.
    settings_->SetSS_BattGrtPercent(value);
    RaisePropertyChanged("BattGrtPercent");
}

bool NotificationsPartViewModel::IsBattLessPerSet() const
{
    return settings_->SS_IsBattLessPerSet();
}

void NotificationsPartViewModel::SetIsBattLessPerSet(bool value)
{
    settings_->SetSS_IsBattLessPerSet(value);
    RaisePropertyChanged("IsBattLessPerSet");
}

std::int32_t NotificationsPartViewModel::BattLessPercent() const
{
    return settings_->SS_BattLessPercent();
}

void NotificationsPartViewModel::SetBattLessPercent(std::int32_t value)
{
    settings_->SetSS_BattLessPercent(value);
    RaisePropertyChanged("BattLessPercent");
}

bool NotificationsPartViewModel::IsBattGrtDisRateSet() const
{
    return settings_->SS_IsBattGrtDisRateSet();
}

void NotificationsPartViewModel::SetIsBattGrtDisRateSet(bool value)
{
    settings_->SetSS_IsBattGrtDisRateSet(value);
    RaisePropertyChanged("IsBattGrtDisRateSet");
}

std::int32_t NotificationsPartViewModel::BattGrtDisRate() const
{
    return settings_->SS_BattGrtDisRate();
}

// With 40 shown and 55 entered, 55 is stored first and the notification follows, so a control that
// reads again gets 55.
void NotificationsPartViewModel::SetBattGrtDisRate(std::int32_t value)
{
    settings_->SetSS_BattGrtDisRate(value);
    RaisePropertyChanged("BattGrtDisRate");
}

bool NotificationsPartViewModel::IsBattRemDisTimeSet() const
{
    return settings_->SS_IsBattRemDisTimeSet();
}

void NotificationsPartViewModel::SetIsBattRemDisTimeSet(bool value)
{
    settings_->SetSS_IsBattRemDisTimeSet(value);
    RaisePropertyChanged("IsBattRemDisTimeSet");
}

std::int32_t NotificationsPartViewModel::BattRemDisTimeValue() const
{
    return settings_->SS_BattRemDisTimeValue();
}

// Minutes go through as a plain integer, with no conversion on the way in or out, so the control
// and the setting have to use the same unit.
void NotificationsPartViewModel::SetBattRemDisTimeValue(std::int32_t value)
{
    settings_->SetSS_BattRemDisTimeValue(value);
    RaisePropertyChanged("BattRemDisTimeValue");
}

bool NotificationsPartViewModel::IsBattRemCharTimeSet() const
{
    return settings_->SS_IsBattRemCharTimeSet();
}

void NotificationsPartViewModel::SetIsBattRemCharTimeSet(bool value)
{
    settings_->SetSS_IsBattRemCharTimeSet(value);
    RaisePropertyChanged("IsBattRemCharTimeSet");
}

std::int32_t NotificationsPartViewModel::BattRemCharTimeValue() const
{
    return settings_->SS_BattRemCharTimeValue();
}

void NotificationsPartViewModel::SetBattRemCharTimeValue(std::int32_t value)
{
    settings_->SetSS_BattRemCharTimeValue(value);
    RaisePropertyChanged("BattRemCharTimeValue");
}

const Framework::Mvvm::PropertyTable& NotificationsPartViewModel::Bindings() const
{
    using VM = NotificationsPartViewModel;
    // Built on the first call and then shared by all instances; the language makes this
    // initialization run once even if threads race to it. That works because the table holds
    // pointers to member functions and nothing taken from a particular object. A new property
    // needs its entry here under the same name that its setter raises.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("IsBattFullSet", &VM::IsBattFullSet, &VM::SetIsBattFullSet)
            .Property("IsBattLowSet", &VM::IsBattLowSet, &VM::SetIsBattLowSet)
            .Property("IsBattGrtPerSet", &VM::IsBattGrtPerSet, &VM::SetIsBattGrtPerSet)
            .Property("BattGrtPercent", &VM::BattGrtPercent, &VM::SetBattGrtPercent)
            .Property("IsBattLessPerSet", &VM::IsBattLessPerSet, &VM::SetIsBattLessPerSet)
            .Property("BattLessPercent", &VM::BattLessPercent, &VM::SetBattLessPercent)
            .Property("IsBattGrtDisRateSet", &VM::IsBattGrtDisRateSet, &VM::SetIsBattGrtDisRateSet)
            .Property("BattGrtDisRate", &VM::BattGrtDisRate, &VM::SetBattGrtDisRate)
            .Property("IsBattRemDisTimeSet", &VM::IsBattRemDisTimeSet, &VM::SetIsBattRemDisTimeSet)
            .Property("BattRemDisTimeValue", &VM::BattRemDisTimeValue, &VM::SetBattRemDisTimeValue)
            .Property("IsBattRemCharTimeSet", &VM::IsBattRemCharTimeSet, &VM::SetIsBattRemCharTimeSet)
            .Property("BattRemCharTimeValue", &VM::BattRemCharTimeValue, &VM::SetBattRemCharTimeValue)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
