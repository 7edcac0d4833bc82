#include "app/Views/SettingsPageView/LookAndFeel.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "framework/qt/QtValueConverter.h"
#include "platform/foundation/DebugLog.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<LookAndFeel>& LookAndFeel::Names()
{
    static const Framework::Qt::QtNameTable<LookAndFeel> names{
        {"AdaptiveVisualStateGroup", &LookAndFeel::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &LookAndFeel::VisualStateNarrow},
        {"VisualStateNormal", &LookAndFeel::VisualStateNormal},
        {"VisualStateWide", &LookAndFeel::VisualStateWide},
        {"RadioDark", &LookAndFeel::RadioDark},
        {"RadioLight", &LookAndFeel::RadioLight}};
    return names;
}

LookAndFeel::LookAndFeel(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/LookAndFeel.xaml", &viewModel),
      radios_([&viewModel]() -> ViewModels::LookAndFeelPartViewModel& { return *viewModel.LookAndFeelPartViewModel(); })
{
    ConnectNames();
    for (QQuickItem* radio : {RadioDark, RadioLight}) {
        // Checked: the button became checked, by a click or by this page.
        SignalRelay::Connect(*radio, "checkedChanged()", Item(), [this, radio] {
            if (radio->property("checked").toBool()) {
                ThemeRadio_Checked(*radio);
            }
        });
    }
}

void LookAndFeel::OnNavigatedTo(const Platform::Object& /*parameter*/, Framework::Navigation::NavigationMode /*mode*/)
{
    ViewModels::ThemeRadio radio = ViewModels::ThemeRadio::None;
    try {
        radio = radios_.OnNavigatedTo();
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        // A setting that cannot be read leaves both buttons as they are.
        return;
    }
    if (radio == ViewModels::ThemeRadio::RadioDark) {
        RadioDark->setProperty("checked", true);
    } else if (radio == ViewModels::ThemeRadio::RadioLight) {
        RadioLight->setProperty("checked", true);
    }
}

void LookAndFeel::ThemeRadio_Checked(QObject& sender)
{
    // Nothing may leave a handler that the event loop called.
    try {
        radios_.OnChecked(Framework::Qt::QtValueConverter::ToObject(sender.property("tag")));
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
    }
}

} // namespace Zandrell::Views::SettingsPageView
