/*
 * Shows the stored theme on two radio buttons and reports a newly checked one to radios_.
 * OnNavigatedTo asks radios_ which button to check, and the resulting checkedChanged signal comes
 * back through ThemeRadio_Checked just as a click does. The state object, not the page, separates
 * the two cases.
 */
#include "app/Views/SettingsPageView/LookAndFeel.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "framework/qt/QtValueConverter.h"
#include "platform/foundation/DebugLog.h"

namespace Zandrell::Views::SettingsPageView {

const Framework::Qt::QtNameTable<LookAndFeel>& LookAndFeel::Names()
{
    static const Framework::Qt::QtNameTable<LookAndFeel> names{
        {"AdaptiveVisualStateGroup", &LookAndFeel::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &LookAndFeel::visualStateNarrow_},
        {"VisualStateNormal", &LookAndFeel::visualStateNormal_},
        {"VisualStateWide", &LookAndFeel::visualStateWide_},
        {"RadioDark", &LookAndFeel::radioDark_},
        {"RadioLight", &LookAndFeel::radioLight_}};
    return names;
}

// The theme part is reached through a lambda that holds viewModel by reference, so the view model
// has to live at least as long as this page.
LookAndFeel::LookAndFeel(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/SettingsPageView/LookAndFeel.xaml", &viewModel),
      radios_([&viewModel]() -> ViewModels::LookAndFeelPartViewModel& { return *viewModel.LookAndFeelPartViewModel(); })
{
    ConnectNames();
    for (QQuickItem* radio : {radioDark_, radioLight_}) {
        // Checked: the button became checked, by a click or by this page.
        SignalRelay::Connect(*radio, "checkedChanged()", Item(), [this, radio] {
            // Switching from dark to light can make both buttons signal; the one that lost its
            // check reads false and is dropped.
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
        // Must come before either button is set, since setting one calls back into radios_ at
        // once.
        radio = radios_.OnNavigatedTo();
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        // A setting that cannot be read leaves both buttons as they are.
        return;
    }
    // ThemeRadio::None matches neither branch, so the buttons then keep the state they have.
    if (radio == ViewModels::ThemeRadio::RadioDark) {
        radioDark_->setProperty("checked", true);
    } else if (radio == ViewModels::ThemeRadio::RadioLight) {
        radioLight_->setProperty("checked", true);
    }
}

void LookAndFeel::ThemeRadio_Checked(QObject& sender)
{
    // Nothing may leave a handler that the event loop called.
    try {
        // The tag carries the theme value, so a changed tag in the markup changes what radios_
        // receives.
        radios_.OnChecked(Framework::Qt::QtValueConverter::ToObject(sender.property("tag")));
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
    }
}

} // namespace Zandrell::Views::SettingsPageView
