/*
 * Builds the statistics page from its markup and connects its named elements; beyond that the page
 * has no behaviour in code.
 */
#include "app/Views/AppPageView/StatisticsPage.h"

#include "app/viewmodels/StatisticsPageViewModel.h"

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<StatisticsPage>& StatisticsPage::Names()
{
    static const Framework::Qt::QtNameTable<StatisticsPage> names{
        {"AdaptiveVisualStateGroup", &StatisticsPage::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &StatisticsPage::visualStateNarrow_},
        {"VisualStateNormal", &StatisticsPage::visualStateNormal_},
        {"VisualStateNormalWide", &StatisticsPage::visualStateNormalWide_},
        {"VisualStateWide", &StatisticsPage::visualStateWide_},
        {"DesktopAdControl", &StatisticsPage::desktopAdControl_},
        {"PhoneAdControl", &StatisticsPage::phoneAdControl_},
        {"Grid1", &StatisticsPage::grid1_},
        {"Grid2", &StatisticsPage::grid2_},
        {"Grid3", &StatisticsPage::grid3_},
        {"Grid4", &StatisticsPage::grid4_}};
    return names;
}

StatisticsPage::StatisticsPage(ViewModels::AppPage::StatisticsPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/StatisticsPage.xaml", &viewModel)
{
    // This has to run in the body of this constructor: the members' null initialisers run after
    // the base's constructor, so pointers set any earlier would be overwritten with null. A new
    // named element needs both a member and a row in Names.
    ConnectNames();
}

} // namespace Zandrell::Views::AppPageView
