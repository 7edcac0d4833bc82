/*
 * Builds the status page from its markup and connects the elements listed in Names; the code does
 * nothing further with them.
 */
#include "app/Views/AppPageView/StatusPage.h"

#include "app/viewmodels/StatusPageViewModel.h"

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<StatusPage>& StatusPage::Names()
{
    // A row's member type has to fit the element that carries the name: the two grids go to
    // QQuickItem members, while CurrentStatusGridTranslateY goes to a plain QObject.
    static const Framework::Qt::QtNameTable<StatusPage> names{
        {"AdaptiveVisualStateGroup", &StatusPage::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &StatusPage::visualStateNarrow_},
        {"VisualStateNormal", &StatusPage::visualStateNormal_},
        {"VisualStateNormalWide", &StatusPage::visualStateNormalWide_},
        {"VisualStateWide", &StatusPage::visualStateWide_},
        {"DesktopAdControl", &StatusPage::desktopAdControl_},
        {"PhoneAdControl", &StatusPage::phoneAdControl_},
        {"CurrentStatusGrid", &StatusPage::currentStatusGrid_},
        {"Grid2", &StatusPage::grid2_},
        {"CurrentStatusGridTranslateY", &StatusPage::currentStatusGridTranslateY_}};
    return names;
}

StatusPage::StatusPage(ViewModels::AppPage::StatusPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/StatusPage.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::AppPageView
