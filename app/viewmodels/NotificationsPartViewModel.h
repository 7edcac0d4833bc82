#pragma once

#include "app/mvvm/ViewModelBase.h"
#include "framework/mvvm/PropertyTable.h"

#include <cstdint>

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::ViewModels {

// The alert settings page: the twelve alert settings of the background runs. Keeps no value:
// each getter reads the typed setting of the same name with the SS_ prefix (its default when
// none is stored); each setter assigns that SettingsService property, which stores it and its
// raw key for the background runs, then raises the notification under the property's own name
// on every assignment, whether or not the value changed. A failure of a setter propagates and
// raises nothing. Always over SettingsService::Instance() (no designer on Linux).
class NotificationsPartViewModel : public Mvvm::ViewModelBase {
public:
    NotificationsPartViewModel();

    // SS_IsBattFullSet, default true: full-charge alert on.
    bool IsBattFullSet() const;
    void SetIsBattFullSet(bool value);
    // SS_IsBattLowSet, default true: low-battery alert on.
    bool IsBattLowSet() const;
    void SetIsBattLowSet(bool value);
    // SS_IsBattGrtPerSet, default false: alert when charging reaches BattGrtPercent.
    bool IsBattGrtPerSet() const;
    void SetIsBattGrtPerSet(bool value);
    // SS_BattGrtPercent, default 98: percent.
    std::int32_t BattGrtPercent() const;
    void SetBattGrtPercent(std::int32_t value);
    // SS_IsBattLessPerSet, default false: alert when discharging falls to BattLessPercent.
    bool IsBattLessPerSet() const;
    void SetIsBattLessPerSet(bool value);
    // SS_BattLessPercent, default 21: percent.
    std::int32_t BattLessPercent() const;
    void SetBattLessPercent(std::int32_t value);
    // SS_IsBattGrtDisRateSet, default false: alert when the discharge rate reaches BattGrtDisRate.
    bool IsBattGrtDisRateSet() const;
    void SetIsBattGrtDisRateSet(bool value);
    // SS_BattGrtDisRate, default 40: percent of full capacity per hour.
    std::int32_t BattGrtDisRate() const;
    void SetBattGrtDisRate(std::int32_t value);
    // SS_IsBattRemDisTimeSet, default false: alert when the remaining discharge time falls to BattRemDisTimeValue.
    bool IsBattRemDisTimeSet() const;
    void SetIsBattRemDisTimeSet(bool value);
    // SS_BattRemDisTimeValue, default 30: minutes.
    std::int32_t BattRemDisTimeValue() const;
    void SetBattRemDisTimeValue(std::int32_t value);
    // SS_IsBattRemCharTimeSet, default false: alert when the remaining charge time falls to BattRemCharTimeValue.
    bool IsBattRemCharTimeSet() const;
    void SetIsBattRemCharTimeSet(bool value);
    // SS_BattRemCharTimeValue, default 15: minutes.
    std::int32_t BattRemCharTimeValue() const;
    void SetBattRemCharTimeValue(std::int32_t value);

    // The twelve properties in the order above, all read-write.
    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    Services::SettingsServices::SettingsService* settings_ = nullptr;
};

} // namespace Zandrell::ViewModels
