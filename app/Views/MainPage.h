#pragma once

#include "framework/async/Task.h"
#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace Zandrell::Controls::Quick {
class AreaGraphItem;
}

namespace Zandrell::ViewModels {
class MainPageViewModel;
}

namespace Zandrell::Views {

// The home page. Kept in the navigation cache; each visit brings its five panels in with an
// animation and then shows the update notes once after an update, or lowers the busy overlay.
class MainPage final : public Framework::Qt::QtNamedPage<MainPage> {
public:
    explicit MainPage(ViewModels::MainPageViewModel& viewModel);
    ~MainPage() override;

    // The named elements in the order of their connection numbers, 1 to 23.
    static const Framework::Qt::QtNameTable<MainPage>& Names();

private:
    void InitializeUI();
    void MainPage_Loaded();
    Framework::Task<void> StartAnime();
    void SB_StartingAnime_Completed();
    static void CheckChargeDischargeAnime();

    ViewModels::MainPageViewModel& viewModel_;
    // Lets a wait that outlives the page find out.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool completionHandled_ = false;

    QObject* SB_StartingAnime = nullptr;
    QObject* SB_ChargDisAmine = nullptr;
    QObject* AdaptiveVisualStateGroup = nullptr;
    QObject* VisualStateNarrow = nullptr;
    QObject* VisualStateNormal = nullptr;
    QObject* VisualStateNormalWide = nullptr;
    QObject* VisualStateWide = nullptr;
    QQuickItem* DesktopAdControl = nullptr;
    QQuickItem* PhoneAdControl = nullptr;
    QQuickItem* RadialBatteryGrid = nullptr;
    QQuickItem* CurrentStatusGrid = nullptr;
    QQuickItem* StatisticsGrid = nullptr;
    QQuickItem* GraphGrid = nullptr;
    QQuickItem* CommonSettingGrid = nullptr;
    QObject* CommonSettingGridTranslateY = nullptr;
    QQuickItem* ToggleSettingCardContentGrid = nullptr;
    QQuickItem* ToggleSettingCardBtn = nullptr;
    QObject* GraphGridTranslateY = nullptr;
    QQuickItem* AreaGraphRootGrid = nullptr;
    Controls::Quick::AreaGraphItem* AreaGraphControl = nullptr;
    QObject* StatisticsGridTranslateY = nullptr;
    QObject* CurrentStatusGridTranslateY = nullptr;
    QObject* RadialBatteryGridTranslateY = nullptr;
};

} // namespace Zandrell::Views
