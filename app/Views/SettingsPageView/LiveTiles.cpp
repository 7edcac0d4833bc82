#include "app/Views/SettingsPageView/LiveTiles.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "framework/qt/QtValueConverter.h"
#include "platform/foundation/DebugLog.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<LiveTiles>& LiveTiles::Names()
{
    static const Framework::Qt::QtNameTable<LiveTiles> names{
        {"AdaptiveVisualStateGroup", &LiveTiles::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &LiveTiles::VisualStateNarrow},
        {"VisualStateNormal", &LiveTiles::VisualStateNormal},
        {"VisualStateNormalWide", &LiveTiles::VisualStateNormalWide},
        {"VisualStateWide", &LiveTiles::VisualStateWide},
        {"basicGrid", &LiveTiles::basicGrid},
        {"smilyGrid", &LiveTiles::smilyGrid},
        {"RadioSmilyColor", &LiveTiles::RadioSmilyColor},
        {"RadioSmily", &LiveTiles::RadioSmily},
        {"RadioBasicColor", &LiveTiles::RadioBasicColor},
        {"RadioBasic", &LiveTiles::RadioBasic}};
    return names;
}

LiveTiles::LiveTiles(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/LiveTiles.xaml", &viewModel),
      radios_([&viewModel]() -> ViewModels::LiveTilesPartViewModel& { return *viewModel.LiveTilesPartViewModel(); })
{
    ConnectNames();
    for (QQuickItem* radio : {RadioSmilyColor, RadioSmily, RadioBasicColor, RadioBasic}) {
        // Checked: the button became checked, by a click or by this page.
        SignalRelay::Connect(*radio, "checkedChanged()", Item(), [this, radio] {
            if (radio->property("checked").toBool()) {
                LiveTileRadio_Checked(*radio);
            }
        });
    }
}

void LiveTiles::OnNavigatedTo(const Platform::Object& /*parameter*/, Framework::Navigation::NavigationMode /*mode*/)
{
    ViewModels::LiveTileRadio radio = ViewModels::LiveTileRadio::RadioBasic;
    try {
        radio = radios_.OnNavigatedTo();
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        // A setting that cannot be read leaves the buttons as they are.
        return;
    }
    switch (radio) {
    case ViewModels::LiveTileRadio::RadioBasic:
        RadioBasic->setProperty("checked", true);
        break;
    case ViewModels::LiveTileRadio::RadioBasicColor:
        RadioBasicColor->setProperty("checked", true);
        break;
    case ViewModels::LiveTileRadio::RadioSmily:
        RadioSmily->setProperty("checked", true);
        break;
    case ViewModels::LiveTileRadio::RadioSmilyColor:
        RadioSmilyColor->setProperty("checked", true);
        break;
    }
}

void LiveTiles::LiveTileRadio_Checked(QObject& sender)
{
    // The state drops its own failures; reading the tag is the only other thing that can fail.
    try {
        radios_.OnChecked(Framework::Qt::QtValueConverter::ToObject(sender.property("tag")));
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
    }
}

} // namespace Zandrell::Views::SettingsPageView
