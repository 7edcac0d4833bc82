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
    QObject* AdaptiveVisualStateGroup = nullptr;
    QObject* VisualStateNarrow = nullptr;
    QObject* VisualStateNormal = nullptr;
    QObject* VisualStateNormalWide = nullptr;
    QObject* VisualStateWide = nullptr;
    QQuickItem* DesktopAdControl = nullptr;
    QQuickItem* PhoneAdControl = nullptr;
    QQuickItem* CurrentStatusGrid = nullptr;
    QQuickItem* Grid2 = nullptr;
    QObject* CurrentStatusGridTranslateY = nullptr;
};

} // namespace Zandrell::Views::AppPageView
