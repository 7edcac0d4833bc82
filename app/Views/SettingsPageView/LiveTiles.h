#pragma once

#include "app/viewmodels/LiveTilesRadioState.h"
#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QQuickItem>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views::SettingsPageView {

// The live-tile style: four radio buttons over LiveTilesPartViewModel::CurrentLiveTile. A new
// page absorbs the check of the stored style's button that its first arrival makes; a style
// that the user checks is stored and starts the main page's tile job.
class LiveTiles final : public Framework::Qt::QtNamedPage<LiveTiles> {
public:
    explicit LiveTiles(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    static const Framework::Qt::QtNameTable<LiveTiles>& Names();

    void OnNavigatedTo(const Platform::Object& parameter, Framework::Navigation::NavigationMode mode) override;

    bool CanRadioEventFire() const { return radios_.CanRadioEventFire(); }

private:
    void LiveTileRadio_Checked(QObject& sender);

    ViewModels::LiveTilesRadioState radios_;

    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
    QQuickItem* basicGrid_ = nullptr;
    QQuickItem* smilyGrid_ = nullptr;
    QQuickItem* radioSmilyColor_ = nullptr;
    QQuickItem* radioSmily_ = nullptr;
    QQuickItem* radioBasicColor_ = nullptr;
    QQuickItem* radioBasic_ = nullptr;
};

} // namespace Zandrell::Views::SettingsPageView
