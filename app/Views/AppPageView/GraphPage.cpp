#include "app/Views/AppPageView/GraphPage.h"

#include "app/controls/qt/AreaGraphItem.h"
#include "app/viewmodels/GraphPageViewModel.h"

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<GraphPage>& GraphPage::Names()
{
    static const Framework::Qt::QtNameTable<GraphPage> names{
        {"AdaptiveVisualStateGroup", &GraphPage::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &GraphPage::VisualStateNarrow},
        {"VisualStateNormal", &GraphPage::VisualStateNormal},
        {"VisualStateNormalWide", &GraphPage::VisualStateNormalWide},
        {"VisualStateWide", &GraphPage::VisualStateWide},
        {"DesktopAdControl", &GraphPage::DesktopAdControl},
        {"PhoneAdControl", &GraphPage::PhoneAdControl},
        {"Grid1", &GraphPage::Grid1},
        {"Grid2", &GraphPage::Grid2},
        {"AreaGraphSimpleRootGrid", &GraphPage::AreaGraphSimpleRootGrid},
        {"AreaGraphControlSimple", &GraphPage::AreaGraphControlSimple},
        {"AreaGraphComplexRootGrid", &GraphPage::AreaGraphComplexRootGrid},
        {"AreaGraphControlComplex", &GraphPage::AreaGraphControlComplex}};
    return names;
}

GraphPage::GraphPage(ViewModels::AppPage::GraphPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/GraphPage.xaml", &viewModel)
{
    ConnectNames();
    AreaGraphControlComplex->FollowSizeOf(*AreaGraphComplexRootGrid);
    AreaGraphControlSimple->FollowSizeOf(*AreaGraphSimpleRootGrid);
}

} // namespace Zandrell::Views::AppPageView
