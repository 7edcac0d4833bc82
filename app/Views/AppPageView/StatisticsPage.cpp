#include "app/Views/AppPageView/StatisticsPage.h"

#include "app/viewmodels/StatisticsPageViewModel.h"

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<StatisticsPage>& StatisticsPage::Names()
{
    static const Framework::Qt::QtNameTable<StatisticsPage> names{
        {"AdaptiveVisualStateGroup", &StatisticsPage::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &StatisticsPage::VisualStateNarrow},
        {"VisualStateNormal", &StatisticsPage::VisualStateNormal},
        {"VisualStateNormalWide", &StatisticsPage::VisualStateNormalWide},
        {"VisualStateWide", &StatisticsPage::VisualStateWide},
        {"DesktopAdControl", &StatisticsPage::DesktopAdControl},
        {"PhoneAdControl", &StatisticsPage::PhoneAdControl},
        {"Grid1", &StatisticsPage::Grid1},
        {"Grid2", &StatisticsPage::Grid2},
        {"Grid3", &StatisticsPage::Grid3},
        {"Grid4", &StatisticsPage::Grid4}};
    return names;
}

StatisticsPage::StatisticsPage(ViewModels::AppPage::StatisticsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/StatisticsPage.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::AppPageView
