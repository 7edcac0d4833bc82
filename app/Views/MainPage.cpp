/*
 * Runs the home page's entrance and what follows it. A load starts StartAnime, which waits and
 * then begins the storyboard; its completion leads to the update notes or to a lowered busy
 * overlay. The constructor keeps an order: ConnectNames fills the element pointers that
 * InitializeUI and FollowSizeOf dereference. Steps that may run after the page is gone check a
 * weak pointer to alive_ first.
 */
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
        {"SB_StartingAnime", &MainPage::sbStartingAnime_},
        {"SB_ChargDisAmine", &MainPage::sbChargDisAmine_},
        {"AdaptiveVisualStateGroup", &MainPage::adaptiveVisualStateGroup_},
        {"VisualStateNarrow", &MainPage::visualStateNarrow_},
        {"VisualStateNormal", &MainPage::visualStateNormal_},
        {"VisualStateNormalWide", &MainPage::visualStateNormalWide_},
        {"VisualStateWide", &MainPage::visualStateWide_},
        {"DesktopAdControl", &MainPage::desktopAdControl_},
        {"PhoneAdControl", &MainPage::phoneAdControl_},
        {"RadialBatteryGrid", &MainPage::radialBatteryGrid_},
        {"CurrentStatusGrid", &MainPage::currentStatusGrid_},
        {"StatisticsGrid", &MainPage::statisticsGrid_},
        {"GraphGrid", &MainPage::graphGrid_},
        {"CommonSettingGrid", &MainPage::commonSettingGrid_},
        {"CommonSettingGridTranslateY", &MainPage::commonSettingGridTranslateY_},
        {"ToggleSettingCardContentGrid", &MainPage::toggleSettingCardContentGrid_},
        {"ToggleSettingCardBtn", &MainPage::toggleSettingCardBtn_},
        {"GraphGridTranslateY", &MainPage::graphGridTranslateY_},
        {"AreaGraphRootGrid", &MainPage::areaGraphRootGrid_},
        {"AreaGraphControl", &MainPage::areaGraphControl_},
        {"StatisticsGridTranslateY", &MainPage::statisticsGridTranslateY_},
        {"CurrentStatusGridTranslateY", &MainPage::currentStatusGridTranslateY_},
        {"RadialBatteryGridTranslateY", &MainPage::radialBatteryGridTranslateY_}};
    return names;
}

MainPage::MainPage(ViewModels::MainPageViewModel& viewModel)
    : QtNamedPage("ms-appx:///Views/MainPage.xaml", &viewModel), viewModel_(viewModel)
{
    ConnectNames();
    InitializeUI();
    Loaded().Add([this] { MainPage_Loaded(); });
    areaGraphControl_->FollowSizeOf(*areaGraphRootGrid_);
    // The page's address is the key of the registration. The handler captures nothing and calls a
    // static method, so it does not touch the page itself.
    Framework::Mvvm::Messenger::Default().Register<Messages::ChargingDischargingAnimationMessage>(
        this, [](const Messages::ChargingDischargingAnimationMessage&) { CheckChargeDischargeAnime(); });
    // The cached page can be loaded again on a later visit, which is why StartAnime must cope with
    // repeated runs on one object.
    SetNavigationCacheMode(Framework::Navigation::NavigationCacheMode::Enabled);
}

// The waits test whether their weak pointer has expired, which happens when the member alive_ is
// destroyed, just after this body.
MainPage::~MainPage()
{
    *alive_ = false;
    Framework::Mvvm::Messenger::Default().Unregister<Messages::ChargingDischargingAnimationMessage>(this);
}

void MainPage::InitializeUI()
{
    // Each panel stands beside its own transform, as graphGrid_ with graphGridTranslateY_. They
    // start invisible and shifted by 60; this is done once, from the constructor, and not at each
    // load.
    const std::pair<QQuickItem*, QObject*> panels[] = {{radialBatteryGrid_, radialBatteryGridTranslateY_},
                                                       {currentStatusGrid_, currentStatusGridTranslateY_},
                                                       {statisticsGrid_, statisticsGridTranslateY_},
                                                       {graphGrid_, graphGridTranslateY_},
                                                       {commonSettingGrid_, commonSettingGridTranslateY_}};
    for (const auto& [panel, transform] : panels) {
        Storyboard::SetOpacity(*panel, 0);
        Storyboard::SetTranslateY(*transform, 60);
    }
}

void MainPage::MainPage_Loaded()
{
    // A load handler cannot await, so the task is left to run on its own.
    Framework::StartAndForget(StartAnime());
}

Framework::Task<void> MainPage::StartAnime()
{
    // Taken before the first suspension. After the wait the page may be gone, so only this local
    // copy may be touched until the check has passed.
    const std::weak_ptr<bool> alive = alive_;
    Framework::Task<void> waited = Framework::Delay(std::chrono::milliseconds(300));
    co_await waited;
    if (alive.expired()) {
        co_return;
    }
    // The exchange returns the old value: false on the first visit, so the handler is attached,
    // and true on later ones, so it is not attached again.
    if (!std::exchange(completionHandled_, true)) {
        // The markup outlives this object by a little: a storyboard stopped while the window
        // is taken down still says it has finished.
        Storyboard::OnCompleted(*sbStartingAnime_, Item(), [this, alive] {
            if (!alive.expired()) {
                SB_StartingAnime_Completed();
            }
        });
    }
    // Begun after the handler is in place, so that even the first run's completion is noticed.
    Storyboard::Begin(*sbStartingAnime_);
}

void MainPage::SB_StartingAnime_Completed()
{
    // The flag is cleared as the notes are shown, so the next visit takes the other branch. Busy
    // with an empty text is what makes the overlay show the notes instead of a busy text.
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
    // A thread without a window of its own falls back to the default window; when there is none
    // either, nothing is done.
    if (window == nullptr) {
        window = Framework::Controls::IWindowWrapper::Default();
    }
    if (window != nullptr) {
        window->Dispatcher().RunAndWait([] {});
    }
}

} // namespace Zandrell::Views
