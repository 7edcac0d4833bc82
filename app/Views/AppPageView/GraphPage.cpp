/*
 * Builds the graph page from its markup and ties its two graphs to the grids around them. Names
 * pairs markup names with members that start as null, so the constructor may use those members
 * only after ConnectNames.
 */
#include "app/Views/AppPageView/GraphPage.h"

#include "app/controls/qt/AreaGraphItem.h"
#include "app/viewmodels/GraphPageViewModel.h"

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<GraphPage>& GraphPage::Names()
{
    // The rows point to members of the class, not of one object, so a single table built at the
    // first call serves later pages too.
    static const Framework::Qt::QtNameTable<GraphPage> names{
        {"AdaptiveVisualStateGroup", &GraphPage::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &GraphPage::visualStateNarrow_},
        {"VisualStateNormal", &GraphPage::visualStateNormal_},
        {"VisualStateNormalWide", &GraphPage::visualStateNormalWide_},
        {"VisualStateWide", &GraphPage::visualStateWide_},
        {"DesktopAdControl", &GraphPage::desktopAdControl_},
        {"PhoneAdControl", &GraphPage::phoneAdControl_},
        {"Grid1", &GraphPage::grid1_},
        {"Grid2", &GraphPage::grid2_},
        {"AreaGraphSimpleRootGrid", &GraphPage::areaGraphSimpleRootGrid_},
        {"AreaGraphControlSimple", &GraphPage::areaGraphControlSimple_},
        {"AreaGraphComplexRootGrid", &GraphPage::areaGraphComplexRootGrid_},
        {"AreaGraphControlComplex", &GraphPage::areaGraphControlComplex_}};
    return names;
}

GraphPage::GraphPage(ViewModels::AppPage::GraphPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/GraphPage.xaml", &viewModel)
{
    ConnectNames();
    // Each graph follows the grid of its own kind, complex with complex and simple with simple.
    // Both pointers are dereferenced unchecked.
    areaGraphControlComplex_->FollowSizeOf(*areaGraphComplexRootGrid_);
    areaGraphControlSimple_->FollowSizeOf(*areaGraphSimpleRootGrid_);
}

} // namespace Zandrell::Views::AppPageView
