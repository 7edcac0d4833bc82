#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QQuickItem>

#include <vector>

namespace Zandrell::ViewModels::AppPage {
class StatisticsPageViewModel;
}

namespace Zandrell::Views::AppPageView {

// Time charging, discharging and idle, plug-ins and average rates over the chosen period; the
// period buttons run the view model's command.
class StatisticsPage final : public Framework::Qt::QtNamedPage<StatisticsPage> {
public:
    explicit StatisticsPage(ViewModels::AppPage::StatisticsPageViewModel& viewModel);

    // The named elements in the order of their connection numbers, 1 to 11.
    static const Framework::Qt::QtNameTable<StatisticsPage>& Names();

private:
    QObject* AdaptiveVisualStateGroup = nullptr;
    QObject* VisualStateNarrow = nullptr;
    QObject* VisualStateNormal = nullptr;
    QObject* VisualStateNormalWide = nullptr;
    QObject* VisualStateWide = nullptr;
    QQuickItem* DesktopAdControl = nullptr;
    QQuickItem* PhoneAdControl = nullptr;
    QQuickItem* Grid1 = nullptr;
    QQuickItem* Grid2 = nullptr;
    QQuickItem* Grid3 = nullptr;
    QQuickItem* Grid4 = nullptr;
};

} // namespace Zandrell::Views::AppPageView
