#include "app/Views/MainPage.h"

#include "app/Views/Storyboard.h"
#include "app/controls/qt/AreaGraphItem.h"
#include "app/messages/ChargingDischargingAnimationMessage.h"
#include "app/overlays/BusyOverlay.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "framework/async/Delay.h"
#include "framework/async/StartAndForget.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/mvvm/Messenger.h"
#include "framework/navigation/NavigationCacheMode.h"

#include <chrono>
#include <utility>

namespace Zandrell::Views {

const Framework::Qt::QtNameTable<MainPage>& MainPage::Names()
{
    static const Framework::Qt::QtNameTable<MainPage> names{
        {"SB_StartingAnime", &MainPage::SB_StartingAnime},
        {"SB_ChargDisAmine", &MainPage::SB_ChargDisAmine},
        {"AdaptiveVisualStateGroup", &MainPage::AdaptiveVisualStateGroup},
        {"VisualStateNarrow", &MainPage::VisualStateNarrow},
        {"VisualStateNormal", &MainPage::VisualStateNormal},
        {"VisualStateNormalWide", &MainPage::VisualStateNormalWide},
        {"VisualStateWide", &MainPage::VisualStateWide},
        {"DesktopAdControl", &MainPage::DesktopAdControl},
        {"PhoneAdControl", &MainPage::PhoneAdControl},
        {"RadialBatteryGrid", &MainPage::RadialBatteryGrid},
        {"CurrentStatusGrid", &MainPage::CurrentStatusGrid},
        {"StatisticsGrid", &MainPage::StatisticsGrid},
        {"GraphGrid", &MainPage::GraphGrid},
        {"CommonSettingGrid", &MainPage::CommonSettingGrid},
        {"CommonSettingGridTranslateY", &MainPage::CommonSettingGridTranslateY},
        {"ToggleSettingCardContentGrid", &MainPage::ToggleSettingCardContentGrid},
        {"ToggleSettingCardBtn", &MainPage::ToggleSettingCardBtn},
        {"GraphGridTranslateY", &MainPage::GraphGridTranslateY},
        {"AreaGraphRootGrid", &MainPage::AreaGraphRootGrid},
        {"AreaGraphControl", &MainPage::AreaGraphControl},
        {"StatisticsGridTranslateY", &MainPage::StatisticsGridTranslateY},
        {"CurrentStatusGridTranslateY", &MainPage::CurrentStatusGridTranslateY},
        {"RadialBatteryGridTranslateY", &MainPage::RadialBatteryGridTranslateY}};
    return names;
}

MainPage::MainPage(ViewModels::MainPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/MainPage.xaml", &viewModel), viewModel_(viewModel)
{
    ConnectNames();
    InitializeUI();
    Loaded().Add([this] { MainPage_Loaded(); });
    AreaGraphControl->FollowSizeOf(*AreaGraphRootGrid);
    Framework::Mvvm::Messenger::Default().Register<Messages::ChargingDischargingAnimationMessage>(
        this, [](const Messages::ChargingDischargingAnimationMessage&) { CheckChargeDischargeAnime(); });
    SetNavigationCacheMode(Framework::Navigation::NavigationCacheMode::Enabled);
}

MainPage::~MainPage()
{
    *alive_ = false;
    Framework::Mvvm::Messenger::Default().Unregister<Messages::ChargingDischargingAnimationMessage>(this);
}

void MainPage::InitializeUI()
{
    const std::pair<QQuickItem*, QObject*> panels[] = {{RadialBatteryGrid, RadialBatteryGridTranslateY},
                                                       {CurrentStatusGrid, CurrentStatusGridTranslateY},
                                                       {StatisticsGrid, StatisticsGridTranslateY},
                                                       {GraphGrid, GraphGridTranslateY},
                                                       {CommonSettingGrid, CommonSettingGridTranslateY}};
    for (const auto& [panel, transform] : panels) {
        Storyboard::SetOpacity(*panel, 0);
        Storyboard::SetTranslateY(*transform, 60);
    }
}

void MainPage::MainPage_Loaded()
{
    Framework::StartAndForget(StartAnime());
}

Framework::Task<void> MainPage::StartAnime()
{
    const std::weak_ptr<bool> alive = alive_;
    Framework::Task<void> waited = Framework::Delay(std::chrono::milliseconds(300));
    co_await waited;
    if (alive.expired()) {
        co_return;
    }
    if (!std::exchange(completionHandled_, true)) {
        // The markup outlives this object by a little: a storyboard stopped while the window
        // is taken down still says it has finished.
        Storyboard::OnCompleted(*SB_StartingAnime, Item(), [this, alive] {
            if (!alive.expired()) {
                SB_StartingAnime_Completed();
            }
        });
    }
    Storyboard::Begin(*SB_StartingAnime);
}

void MainPage::SB_StartingAnime_Completed()
{
    if (viewModel_.IsAppVerUpdated()) {
        viewModel_.SetIsAppVerUpdated(false);
        BusyOverlay::SetBusy(true, "");
    } else {
        BusyOverlay::SetBusy(false, "");
    }
}

void MainPage::CheckChargeDischargeAnime()
{
    auto* window = Framework::Controls::IWindowWrapper::Current();
    if (window == nullptr) {
        window = Framework::Controls::IWindowWrapper::Default();
    }
    if (window != nullptr) {
        window->Dispatcher().RunAndWait([] {});
    }
}

} // namespace Zandrell::Views
