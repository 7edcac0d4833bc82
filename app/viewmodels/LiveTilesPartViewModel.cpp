#include "app/viewmodels/LiveTilesPartViewModel.h"

#include "app/services/SettingsServices/SettingsService.h"
#include "framework/mvvm/PropertyTableBuilder.h"

namespace Zandrell::ViewModels {

using Services::SettingsServices::SettingsService;
using Shared::Models::LiveTileConfig;

LiveTilesPartViewModel::LiveTilesPartViewModel() : settings_(&SettingsService::Instance()) {}

LiveTileConfig LiveTilesPartViewModel::CurrentLiveTile() const
{
    return settings_->AppLiveTile();
}

void LiveTilesPartViewModel::SetCurrentLiveTile(LiveTileConfig value)
{
    settings_->SetAppLiveTile(value);
    RaisePropertyChanged("CurrentLiveTile");
}

const Framework::Mvvm::PropertyTable& LiveTilesPartViewModel::Bindings() const
{
    using VM = LiveTilesPartViewModel;
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("CurrentLiveTile", &VM::CurrentLiveTile, &VM::SetCurrentLiveTile)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
