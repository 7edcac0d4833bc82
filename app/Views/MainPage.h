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

    QObject* sbStartingAnime_ = nullptr;
    QObject* sbChargDisAmine_ = nullptr;
    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
    QQuickItem* desktopAdControl_ = nullptr;
    QQuickItem* phoneAdControl_ = nullptr;
    QQuickItem* radialBatteryGrid_ = nullptr;
    QQuickItem* currentStatusGrid_ = nullptr;
    QQuickItem* statisticsGrid_ = nullptr;
    QQuickItem* graphGrid_ = nullptr;
    QQuickItem* commonSettingGrid_ = nullptr;
    QObject* commonSettingGridTranslateY_ = nullptr;
    QQuickItem* toggleSettingCardContentGrid_ = nullptr;
    QQuickItem* toggleSettingCardBtn_ = nullptr;
    QObject* graphGridTranslateY_ = nullptr;
    QQuickItem* areaGraphRootGrid_ = nullptr;
    Controls::Quick::AreaGraphItem* areaGraphControl_ = nullptr;
    QObject* statisticsGridTranslateY_ = nullptr;
    QObject* currentStatusGridTranslateY_ = nullptr;
    QObject* radialBatteryGridTranslateY_ = nullptr;
};

} // namespace Zandrell::Views
