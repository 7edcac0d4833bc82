#pragma once

#include "app/mvvm/ViewModelBase.h"
#include "framework/mvvm/PropertyTable.h"
#include "shared/models/LiveTileConfig.h"

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::ViewModels {

// The live-tile page's style. Keeps no value: every read goes to the typed setting. Always over
// SettingsService::Instance() (no designer on Linux). Setting the style does not refresh the
// tile: the page starts the main page's tile job (LiveTilesRadioState).
class LiveTilesPartViewModel : public Mvvm::ViewModelBase {
public:
    LiveTilesPartViewModel();

    // The typed setting AppLiveTile (default basic). A write stores it, then raises
    // "CurrentLiveTile" on every assignment; a failure of the setter propagates and raises
    // nothing.
    Shared::Models::LiveTileConfig CurrentLiveTile() const;
    void SetCurrentLiveTile(Shared::Models::LiveTileConfig value);

    // CurrentLiveTile, boxed as the enumeration's number (basic 0 .. smilyWithColor 3).
    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    Services::SettingsServices::SettingsService* settings_ = nullptr;
};

} // namespace Zandrell::ViewModels
