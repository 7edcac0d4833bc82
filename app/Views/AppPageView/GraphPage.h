#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QQuickItem>

#include <vector>

namespace Zandrell::Controls::Quick {
class AreaGraphItem;
}

namespace Zandrell::ViewModels::AppPage {
class GraphPageViewModel;
}

namespace Zandrell::Views::AppPageView {

// The charge level over the chosen period and over one chosen day. The page's own part is to
// keep each graph as wide as the grid that holds it.
class GraphPage final : public Framework::Qt::QtNamedPage<GraphPage> {
public:
    explicit GraphPage(ViewModels::AppPage::GraphPageViewModel& viewModel);

    // The named elements in the order of their declaration, 1 to 13.
    static const Framework::Qt::QtNameTable<GraphPage>& Names();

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
    QQuickItem* AreaGraphSimpleRootGrid = nullptr;
    Controls::Quick::AreaGraphItem* AreaGraphControlSimple = nullptr;
    QQuickItem* AreaGraphComplexRootGrid = nullptr;
    Controls::Quick::AreaGraphItem* AreaGraphControlComplex = nullptr;
};

} // namespace Zandrell::Views::AppPageView
