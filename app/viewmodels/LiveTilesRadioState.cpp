#include "app/viewmodels/LiveTilesRadioState.h"

#include "app/AppState.h"
#include "app/viewmodels/LiveTilesPartViewModel.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/RadioTag.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "platform/foundation/DebugLog.h"
#include "shared/models/LiveTileConfig.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Zandrell::ViewModels {

using Shared::Models::LiveTileConfig;

LiveTilesRadioState::TileJobStarter LiveTilesRadioState::LocatorTileJob()
{
    return [] {
        ViewModelLocator* locator = AppState::Locator();
        if (locator == nullptr) {
            throw std::logic_error("There is no view-model locator to start the tile job");
        }
        locator->MainPageViewModel().UpdateLiveTile();
    };
}

LiveTilesRadioState::LiveTilesRadioState(ViewModelSource viewModel, TileJobStarter startTileJob)
    : viewModel_(std::move(viewModel)), startTileJob_(std::move(startTileJob))
{
    if (!viewModel_ || !startTileJob_) {
        throw std::invalid_argument("The live-tile radio buttons need their view model and tile job");
    }
}

LiveTileRadio LiveTilesRadioState::OnNavigatedTo()
{
    switch (viewModel_().CurrentLiveTile()) {
    case LiveTileConfig::basicWithColor:
        return LiveTileRadio::RadioBasicColor;
    case LiveTileConfig::smily:
        return LiveTileRadio::RadioSmily;
    case LiveTileConfig::smilyWithColor:
        return LiveTileRadio::RadioSmilyColor;
    case LiveTileConfig::basic:
    default:
        return LiveTileRadio::RadioBasic;
    }
}

void LiveTilesRadioState::OnChecked(const Platform::Object& tag) noexcept
{
    if (!canRadioEventFire_) {
        canRadioEventFire_ = true;
        return;
    }
    try {
        const std::optional<std::int32_t> number = RadioTagNumber(tag);
        if (!number) {
            return; // A tag that is no number ends the handler before anything happens.
        }
        switch (*number) {
        case RadioBasicTag:
            viewModel_().SetCurrentLiveTile(LiveTileConfig::basic);
            break;
        case RadioBasicColorTag:
            viewModel_().SetCurrentLiveTile(LiveTileConfig::basicWithColor);
            break;
        case RadioSmilyTag:
            viewModel_().SetCurrentLiveTile(LiveTileConfig::smily);
            break;
        case RadioSmilyColorTag:
            viewModel_().SetCurrentLiveTile(LiveTileConfig::smilyWithColor);
            break;
        default:
            break;
        }
        startTileJob_();
    } catch (...) {
        Platform::DebugLog::Swallowed("notifications");
        // Dropped: the style may be stored without a tile refresh; the next tile job of the
        // main page brings it to the tile.
    }
}

} // namespace Zandrell::ViewModels
