#include "app/Views/AppPageView/StatusPage.h"

#include "app/viewmodels/StatusPageViewModel.h"

namespace Zandrell::Views::AppPageView {

StatusPage::StatusPage(ViewModels::AppPage::StatusPageViewModel& viewModel)
    : QtPage("ms-appx:///Views/AppPageView/StatusPage.xaml", &viewModel)
{
    ConnectNamed({{"AdaptiveVisualStateGroup", AdaptiveVisualStateGroup},
                  {"VisualStateNarrow", VisualStateNarrow},
                  {"VisualStateNormal", VisualStateNormal},
                  {"VisualStateNormalWide", VisualStateNormalWide},
                  {"VisualStateWide", VisualStateWide},
                  {"DesktopAdControl", DesktopAdControl},
                  {"PhoneAdControl", PhoneAdControl},
                  {"CurrentStatusGrid", CurrentStatusGrid},
                  {"Grid2", Grid2},
                  {"CurrentStatusGridTranslateY", CurrentStatusGridTranslateY}});
}

std::vector<QObject*> StatusPage::ConnectedElements() const
{
    return {AdaptiveVisualStateGroup, VisualStateNarrow, VisualStateNormal, VisualStateNormalWide, VisualStateWide,
            DesktopAdControl,         PhoneAdControl,    CurrentStatusGrid, Grid2,                 CurrentStatusGridTranslateY};
}

} // namespace Zandrell::Views::AppPageView
