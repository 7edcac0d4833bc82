/*
 * Takes the program from construction to its main page. The constructor applies the stored
 * settings, OnInitializeAsync builds the window's root, and OnStartAsync fills the static fields
 * that AppState reads before it starts the battery service and navigates. The views come from the
 * factories in AppViews, so no Qt class is named here.
 */
#include "app/App.h"

#include "app/services/SettingsServices/SettingOrDefault.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/services/SettingsServices/Theme.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/async/Delay.h"
#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/IModalDialog.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/ExistingContent.h"
#include "framework/startup/SplashScreen.h"
#include "platform/foundation/DebugLog.h"
#include "platform/system/AnalyticsInfo.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Zandrell {

using Services::SettingsServices::SettingOrDefault;
using Services::SettingsServices::SettingsService;
using Services::SettingsServices::Theme;

App::App(AppViews views, ViewModels::ViewModelLocator& locator) : views_(std::move(views)), locator_(locator)
{
    // The factory looks at views_.Splash only when it is called, and an empty one gives a null
    // view. The other three views are called without such a test, so they must be set.
    SetSplashFactory(
        [this](const Framework::Startup::SplashScreen&) { return views_.Splash ? views_.Splash() : nullptr; });
    DecideCurrDeviceFamily();
    // A stored value that cannot be read must not stop every start: its default is taken.
    const Theme theme = SettingOrDefault(&SettingsService::AppTheme, SettingsService::AppThemeDefault);
    // Theme has more values than the two used here: Black, like Dark, gives the dark application
    // theme.
    SetRequestedTheme(theme == Theme::Light ? Framework::Controls::ApplicationTheme::Light
                                            : Framework::Controls::ApplicationTheme::Dark);
    SetCacheMaxDuration(SettingOrDefault(&SettingsService::CacheMaxDuration, SettingsService::CacheMaxDurationDefault));
    SetShowShellBackButton(
        SettingOrDefault(&SettingsService::UseShellBackButton, SettingsService::UseShellBackButtonDefault));
}

Framework::Task<void> App::OnInitializeAsync(const Framework::Startup::ActivatedEventArgs& /*args*/)
{
    auto* window = Framework::Controls::IWindowWrapper::Current();
    if (window == nullptr) {
        throw std::logic_error("The application starts on its window's user-interface thread");
    }
    // A window whose content is already a modal dialog keeps it, so a repeated initialisation does
    // not replace the root. Null content fails the cast too and goes on to the building below.
    if (std::dynamic_pointer_cast<Framework::Controls::IModalDialog>(window->Content()) != nullptr) {
        co_return;
    }
    // The navigation service has to exist before the views, because the shell is built on a
    // reference to it.
    auto& navigation =
        NavigationServiceFactory(Framework::Startup::BackButton::Attach, Framework::Startup::ExistingContent::Include);
    auto dialog = views_.ModalDialog();
    dialog->SetDisableBackButtonWhenModal(true);
    dialog->SetContent(views_.Shell(navigation));
    dialog->SetModalContent(views_.Busy());
    // Last, so that the window receives a dialog that already has its shell and busy overlay.
    window->SetContent(std::move(dialog));
}

Framework::Task<void> App::OnStartAsync(Framework::Startup::StartKind /*startKind*/,
                                        const Framework::Startup::ActivatedEventArgs& /*args*/)
{
    // Filled before the first co_await, so code that runs while start-up is suspended already
    // finds them through AppState.
    NavService = NavigationService();
    Locator = &locator_;
    ChangeTheme();
    // Each task in a statement of its own: GCC 12 frees a temporary awaited in place twice.
    Framework::Task<void> initialized = Locator->BatteryService().Initialize();
    co_await initialized;
    Framework::Task<void> waited = Framework::Delay(std::chrono::milliseconds(MainPageDelayMilliseconds));
    co_await waited;
    Framework::Task<bool> navigated = NavService->Navigate(ViewModels::PageTypes::MainPage());
    // The result is dropped: start-up ends the same way whether the navigation reports true or
    // false.
    co_await navigated;
}

void App::ChangeTheme()
{
    // An unreadable entry is stored again as the default's name.
    const Theme theme = SettingOrDefault(&SettingsService::AppTheme, SettingsService::AppThemeDefault);
    // Unlike the constructor's choice, Black stays Black here; a value that is neither Light nor
    // Black is stored as Dark.
    SettingsService::Instance().SetAppTheme(theme == Theme::Light   ? Theme::Light
                                            : theme == Theme::Black ? Theme::Black
                                                                    : Theme::Dark);
}

void App::DecideCurrDeviceFamily(const std::function<std::string()>& readDeviceFamily)
{
    CurrDeviceFamily = Models::CurrentDeviceFamily::Mobile;
    try {
        // The match is exact, so any other family text stays Mobile. An empty function throws
        // std::bad_function_call here and ends in the catch as well.
        if (readDeviceFamily() == Platform::System::AnalyticsInfo::DesktopFamily) {
            CurrDeviceFamily = Models::CurrentDeviceFamily::Desktop;
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // A device family that cannot be read counts as a phone's, silently.
    }
}

void App::DecideCurrDeviceFamily()
{
    DecideCurrDeviceFamily(&Platform::System::AnalyticsInfo::DeviceFamily);
}

} // namespace Zandrell
