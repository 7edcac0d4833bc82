/*
 * Shows the stored live-tile style as one checked radio button and passes newly checked buttons on
 * to radios_. Both directions meet in the checkedChanged signal: a user's click and the check that
 * OnNavigatedTo makes each reach LiveTileRadio_Checked. The page does not tell them apart; that
 * decision belongs to radios_, which therefore has to see the arrival before the button is set.
 */
#include "app/Views/SettingsPageView/LiveTiles.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "framework/qt/QtValueConverter.h"
#include "platform/foundation/DebugLog.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<LiveTiles>& LiveTiles::Names()
{
    static const Framework::Qt::QtNameTable<LiveTiles> names{
        {"AdaptiveVisualStateGroup", &LiveTiles::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &LiveTiles::visualStateNarrow_},
        {"VisualStateNormal", &LiveTiles::visualStateNormal_},
        {"VisualStateNormalWide", &LiveTiles::visualStateNormalWide_},
        {"VisualStateWide", &LiveTiles::visualStateWide_},
        {"basicGrid", &LiveTiles::basicGrid_},
        {"smilyGrid", &LiveTiles::smilyGrid_},
        {"RadioSmilyColor", &LiveTiles::radioSmilyColor_},
        {"RadioSmily", &LiveTiles::radioSmily_},
        {"RadioBasicColor", &LiveTiles::radioBasicColor_},
        {"RadioBasic", &LiveTiles::radioBasic_}};
    return names;
}

// The lambda keeps a reference to viewModel, so the view model must outlive the page. The
// live-tiles part itself is looked up whenever radios_ calls the lambda.
LiveTiles::LiveTiles(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/LiveTiles.xaml", &viewModel),
      radios_([&viewModel]() -> ViewModels::LiveTilesPartViewModel& { return *viewModel.LiveTilesPartViewModel(); })
{
    ConnectNames();
    // The loop copies the button pointers, which are null until ConnectNames has filled them, so
    // it must come after that call.
    for (QQuickItem* radio : {radioSmilyColor_, radioSmily_, radioBasicColor_, radioBasic_}) {
        // Checked: the button became checked, by a click or by this page.
        SignalRelay::Connect(*radio, "checkedChanged()", Item(), [this, radio] {
            // The signal also fires when a button loses its check. If the check moves from
            // RadioBasic to RadioSmily, both may signal, but only RadioSmily reads true here and
            // goes on.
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
    // Setting checked on an unchecked button emits checkedChanged, so LiveTileRadio_Checked runs
    // before setProperty returns. A button already checked has no change to signal.
    switch (radio) {
    case ViewModels::LiveTileRadio::RadioBasic:
        radioBasic_->setProperty("checked", true);
        break;
    case ViewModels::LiveTileRadio::RadioBasicColor:
        radioBasicColor_->setProperty("checked", true);
        break;
    case ViewModels::LiveTileRadio::RadioSmily:
        radioSmily_->setProperty("checked", true);
        break;
    case ViewModels::LiveTileRadio::RadioSmilyColor:
        radioSmilyColor_->setProperty("checked", true);
        break;
    }
}

void LiveTiles::LiveTileRadio_Checked(QObject& sender)
{
    // The state drops its own failures; reading the tag is the only other thing that can fail.
    try {
        // The style comes from the button's tag in the markup, not from which member pointer it
        // is.
        radios_.OnChecked(Framework::Qt::QtValueConverter::ToObject(sender.property("tag")));
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
    }
}

} // namespace Zandrell::Views::SettingsPageView
