/*
 * Builds the about page from its markup and turns a click on its web link into a launch of the
 * address held by the view model. The constructor connects the named elements, then finds the link
 * and relays its click to RateMe_Click. A launch that throws is logged and goes no further.
 */
#include "app/Views/AppPageView/AboutPage.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "platform/foundation/DebugLog.h"
#include "platform/system/Launcher.h"

#include <QQuickItem>

#include <stdexcept>

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<AboutPage>& AboutPage::Names()
{
    static const Framework::Qt::QtNameTable<AboutPage> names{
        {"AdaptiveVisualStateGroup", &AboutPage::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &AboutPage::visualStateNarrow_},
        {"VisualStateNormal", &AboutPage::visualStateNormal_},
        {"VisualStateNormalWide", &AboutPage::visualStateNormalWide_},
        {"VisualStateWide", &AboutPage::visualStateWide_}};
    return names;
}

AboutPage::AboutPage(ViewModels::SettingsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/AboutPage.xaml", &viewModel), viewModel_(viewModel)
{
    ConnectNames();
    // The link is not in the name table, so it is looked up by object name. Markup without it
    // stops the construction with an exception.
    auto* link = Item().findChild<QObject*>(QStringLiteral("RateMeLink"));
    if (link == nullptr) {
        throw std::runtime_error("The about page has no web link");
    }
    SignalRelay::Connect(*link, "clicked()", Item(), [this] { RateMe_Click(); });
}

void AboutPage::RateMe_Click()
{
    // The address is the package's own, never one the markup hands over. A launch that fails
    // or is declined is the desktop's business.
    try {
        Platform::System::Launcher::LaunchUriAsync(viewModel_.AboutPartViewModel()->RateMe()->AbsoluteUri());
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
    }
}

} // namespace Zandrell::Views::AppPageView
