#pragma once

#include "app/mvvm/ViewModelBase.h"
#include "app/viewmodels/AboutPartViewModel.h"
#include "app/viewmodels/LiveTilesPartViewModel.h"
#include "app/viewmodels/LockScreenPartViewModel.h"
#include "app/viewmodels/LookAndFeelPartViewModel.h"
#include "app/viewmodels/NotificationsPartViewModel.h"
#include "app/viewmodels/SettingsPartViewModel.h"
#include "framework/mvvm/PropertyTable.h"

#include <memory>

namespace Zandrell::ViewModels {

// The settings area and the about page: the part view models, made once by the constructor in
// this order and kept for the view model's life (the locator's one lives as long as the
// application). Each is shared so that a binding can hold it as a reference; none is replaced.
class SettingsPageViewModel : public Mvvm::ViewModelBase {
public:
    SettingsPageViewModel();

    const std::shared_ptr<ViewModels::SettingsPartViewModel>& SettingsPartViewModel() const
    {
        return settingsPartViewModel_;
    }
    const std::shared_ptr<ViewModels::LiveTilesPartViewModel>& LiveTilesPartViewModel() const
    {
        return liveTilesPartViewModel_;
    }
    const std::shared_ptr<ViewModels::LookAndFeelPartViewModel>& LookAndFeelPartViewModel() const
    {
        return lookAndFeelPartViewModel_;
    }
    const std::shared_ptr<ViewModels::NotificationsPartViewModel>& NotificationsPartViewModel() const
    {
        return notificationsPartViewModel_;
    }
    const std::shared_ptr<ViewModels::LockScreenPartViewModel>& LockScreenPartViewModel() const
    {
        return lockScreenPartViewModel_;
    }
    const std::shared_ptr<ViewModels::AboutPartViewModel>& AboutPartViewModel() const { return aboutPartViewModel_; }

    // The six part view models in the order above, read-only, each boxed as a reference (the
    // Qt layer registers each type with QtValueConverter::RegisterBindable<T>()).
    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    // Declared in the order of construction.
    std::shared_ptr<ViewModels::SettingsPartViewModel> settingsPartViewModel_;
    std::shared_ptr<ViewModels::LiveTilesPartViewModel> liveTilesPartViewModel_;
    std::shared_ptr<ViewModels::LookAndFeelPartViewModel> lookAndFeelPartViewModel_;
    std::shared_ptr<ViewModels::NotificationsPartViewModel> notificationsPartViewModel_;
    std::shared_ptr<ViewModels::LockScreenPartViewModel> lockScreenPartViewModel_;
    std::shared_ptr<ViewModels::AboutPartViewModel> aboutPartViewModel_;
};

} // namespace Zandrell::ViewModels
