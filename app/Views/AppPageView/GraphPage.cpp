#include "app/Views/AppPageView/GraphPage.h"

#include "app/controls/qt/AreaGraphItem.h"
#include "app/viewmodels/GraphPageViewModel.h"

namespace Zandrell::Views::AppPageView {

GraphPage::GraphPage(ViewModels::AppPage::GraphPageViewModel& viewModel)
    : QtPage("ms-appx:///Views/AppPageView/GraphPage.xaml", &viewModel)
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
                  {"AreaGraphSimpleRootGrid", AreaGraphSimpleRootGrid},
                  {"AreaGraphControlSimple", AreaGraphControlSimple},
                  {"AreaGraphComplexRootGrid", AreaGraphComplexRootGrid},
                  {"AreaGraphControlComplex", AreaGraphControlComplex}});
    AreaGraphControlComplex->FollowSizeOf(*AreaGraphComplexRootGrid);
    AreaGraphControlSimple->FollowSizeOf(*AreaGraphSimpleRootGrid);
}

std::vector<QObject*> GraphPage::ConnectedElements() const
{
    return {AdaptiveVisualStateGroup, VisualStateNarrow,       VisualStateNormal,        VisualStateNormalWide,
            VisualStateWide,          DesktopAdControl,        PhoneAdControl,           Grid1,
            Grid2,                    AreaGraphSimpleRootGrid, AreaGraphControlSimple,   AreaGraphComplexRootGrid,
            AreaGraphControlComplex};
}

} // namespace Zandrell::Views::AppPageView
