#include "app/Views/AppPageView/StatisticsPage.h"

#include "app/viewmodels/StatisticsPageViewModel.h"

namespace Zandrell::Views::AppPageView {

StatisticsPage::StatisticsPage(ViewModels::AppPage::StatisticsPageViewModel& viewModel)
    : QtPage("ms-appx:///Views/AppPageView/StatisticsPage.xaml", &viewModel)
{
    ConnectNamed({{"AdaptiveVisualStateGroup", AdaptiveVisualStateGroup},
                  {"VisualStateNarrow", VisualStateNarrow},
                  {"VisualStateNormal", VisualStateNormal},
                  {"VisualStateNormalWide", VisualStateNormalWide},
                  {"VisualStateWide", VisualStateWide},
                  {"DesktopAdControl", DesktopAdControl},
                  {"PhoneAdControl", PhoneAdControl},
                  {"Grid1", Grid1},
                  {"Grid2", Grid2},
                  {"Grid3", Grid3},
                  {"Grid4", Grid4}});
}

std::vector<QObject*> StatisticsPage::ConnectedElements() const
{
    return {AdaptiveVisualStateGroup, VisualStateNarrow, VisualStateNormal, VisualStateNormalWide,
            VisualStateWide,          DesktopAdControl,  PhoneAdControl,    Grid1,
            Grid2,                    Grid3,             Grid4};
}

} // namespace Zandrell::Views::AppPageView
