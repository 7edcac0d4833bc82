#pragma once

#include "app/AppViews.h"
#include "app/models/CurrentDeviceFamily.h"
#include "framework/async/Task.h"
#include "framework/startup/ActivatedEventArgs.h"
#include "framework/startup/Bootstrapper.h"
#include "framework/startup/StartKind.h"

#include <functional>
#include <string>

namespace Framework::Navigation {
class INavigationService;
}

namespace Zandrell::ViewModels {
class ViewModelLocator;
}

namespace Zandrell {

// The application object: the bootstrapper that the host runs on the user-interface thread.
// It builds the window's root once (the modal dialog with the shell and the busy overlay),
// initialises the battery service and opens the main page.
class App final : public Framework::Startup::Bootstrapper {
public:
    // Plain fields without a lock: written on the user-interface thread during start-up before
    // any reader runs (CanAppExit: read and written there only). Everything but start-up reads
    // them through AppState.
    static inline Models::CurrentDeviceFamily CurrDeviceFamily = Models::CurrentDeviceFamily::Mobile;
    static inline Framework::Navigation::INavigationService* NavService = nullptr;
    static inline ViewModels::ViewModelLocator* Locator = nullptr;
    static inline bool CanAppExit = false;

    // The locator is the application's resource "Locator"; it outlives the application object.
    App(AppViews views, ViewModels::ViewModelLocator& locator);

    Framework::Task<void> OnStartAsync(Framework::Startup::StartKind startKind,
                                       const Framework::Startup::ActivatedEventArgs& args) override;
    Framework::Task<void> OnInitializeAsync(const Framework::Startup::ActivatedEventArgs& args) override;

    // How long start-up waits between the battery service and the main page.
    static constexpr int MainPageDelayMilliseconds = 100;

    // Sets CurrDeviceFamily: Mobile first, then Desktop when the platform's device family text
    // is "Windows.Desktop". Any failure of the reading leaves Mobile and is not reported.
    static void DecideCurrDeviceFamily(const std::function<std::string()>& readDeviceFamily);
    // The same from the platform's own device family.
    static void DecideCurrDeviceFamily();

private:
    void ChangeTheme();

    AppViews views_;
    ViewModels::ViewModelLocator& locator_;
};

} // namespace Zandrell
