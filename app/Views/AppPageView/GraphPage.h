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
    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
    QQuickItem* desktopAdControl_ = nullptr;
    QQuickItem* phoneAdControl_ = nullptr;
    QQuickItem* grid1_ = nullptr;
    QQuickItem* grid2_ = nullptr;
    QQuickItem* areaGraphSimpleRootGrid_ = nullptr;
    Controls::Quick::AreaGraphItem* areaGraphControlSimple_ = nullptr;
    QQuickItem* areaGraphComplexRootGrid_ = nullptr;
    Controls::Quick::AreaGraphItem* areaGraphControlComplex_ = nullptr;
};

} // namespace Zandrell::Views::AppPageView
