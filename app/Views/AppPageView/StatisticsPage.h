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
    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
    QQuickItem* desktopAdControl_ = nullptr;
    QQuickItem* phoneAdControl_ = nullptr;
    QQuickItem* grid1_ = nullptr;
    QQuickItem* grid2_ = nullptr;
    QQuickItem* grid3_ = nullptr;
    QQuickItem* grid4_ = nullptr;
};

} // namespace Zandrell::Views::AppPageView
