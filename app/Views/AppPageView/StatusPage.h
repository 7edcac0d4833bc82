#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QQuickItem>

#include <vector>

namespace Zandrell::ViewModels::AppPage {
class StatusPageViewModel;
}

namespace Zandrell::Views::AppPageView {

// The battery report's raw values and what follows from them; all of it comes from the view
// model through the markup's bindings.
class StatusPage final : public Framework::Qt::QtNamedPage<StatusPage> {
public:
    explicit StatusPage(ViewModels::AppPage::StatusPageViewModel& viewModel);

    // The named elements in the order of their connection numbers, 1 to 10.
    static const Framework::Qt::QtNameTable<StatusPage>& Names();

private:
    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
    QQuickItem* desktopAdControl_ = nullptr;
    QQuickItem* phoneAdControl_ = nullptr;
    QQuickItem* currentStatusGrid_ = nullptr;
    QQuickItem* grid2_ = nullptr;
    QObject* currentStatusGridTranslateY_ = nullptr;
};

} // namespace Zandrell::Views::AppPageView
