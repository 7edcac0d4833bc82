#include "app/Views/AppPageView/StatusPage.h"

#include "app/viewmodels/StatusPageViewModel.h"

namespace Zandrell::Views::AppPageView {

const Framework::Qt::QtNameTable<StatusPage>& StatusPage::Names()
{
    static const Framework::Qt::QtNameTable<StatusPage> names{
        {"AdaptiveVisualStateGroup", &StatusPage::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &StatusPage::VisualStateNarrow},
        {"VisualStateNormal", &StatusPage::VisualStateNormal},
        {"VisualStateNormalWide", &StatusPage::VisualStateNormalWide},
        {"VisualStateWide", &StatusPage::VisualStateWide},
        {"DesktopAdControl", &StatusPage::DesktopAdControl},
        {"PhoneAdControl", &StatusPage::PhoneAdControl},
        {"CurrentStatusGrid", &StatusPage::CurrentStatusGrid},
        {"Grid2", &StatusPage::Grid2},
        {"CurrentStatusGridTranslateY", &StatusPage::CurrentStatusGridTranslateY}};
    return names;
}

StatusPage::StatusPage(ViewModels::AppPage::StatusPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/AppPageView/StatusPage.xaml", &viewModel)
{
    ConnectNames();
}

} // namespace Zandrell::Views::AppPageView
