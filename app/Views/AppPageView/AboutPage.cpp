#include "app/Views/AppPageView/AboutPage.h"

#include "app/Views/SignalRelay.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "platform/system/Launcher.h"

#include <QQuickItem>

#include <stdexcept>

namespace Zandrell::Views::AppPageView {

AboutPage::AboutPage(ViewModels::SettingsPageViewModel& viewModel)
    : QtPage("ms-appx:///Views/AppPageView/AboutPage.xaml", &viewModel), viewModel_(viewModel)
{
    ConnectNamed({{"AdaptiveVisualStateGroup", AdaptiveVisualStateGroup},
                  {"VisualStateNarrow", VisualStateNarrow},
                  {"VisualStateNormal", VisualStateNormal},
                  {"VisualStateNormalWide", VisualStateNormalWide},
                  {"VisualStateWide", VisualStateWide}});
    auto* link = Item().findChild<QObject*>(QStringLiteral("RateMeLink"));
    if (link == nullptr) {
        throw std::runtime_error("The about page has no web link");
    }
    SignalRelay::Connect(*link, "clicked()", Item(), [this] { RateMe_Click(); });
}

std::vector<QObject*> AboutPage::ConnectedElements() const
{
    return {AdaptiveVisualStateGroup, VisualStateNarrow, VisualStateNormal, VisualStateNormalWide, VisualStateWide};
}

void AboutPage::RateMe_Click()
{
    // The address is the package's own, never one the markup hands over. A launch that fails
    // or is declined is the desktop's business.
    try {
        Platform::System::Launcher::LaunchUriAsync(viewModel_.AboutPartViewModel()->RateMe()->AbsoluteUri());
    } catch (...) {
    }
}

} // namespace Zandrell::Views::AppPageView
