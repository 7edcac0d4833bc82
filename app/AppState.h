#pragma once

#include "app/models/CurrentDeviceFamily.h"

namespace Framework::Navigation {
class INavigationService;
}

namespace Zandrell::ViewModels {
class ViewModelLocator;
}

namespace Zandrell {

// What start-up leaves for the rest of the application: the device family, the navigation
// service, the locator and whether the review prompt has let the application exit. The
// application object keeps them in its fields and sets them on the user-interface thread before
// any reader runs; view models, commands and services read them here, so none of them needs the
// application object.
class AppState {
public:
    AppState() = delete;

    static Models::CurrentDeviceFamily CurrDeviceFamily();
    // Null until start-up has kept them.
    static Framework::Navigation::INavigationService* NavService();
    static ViewModels::ViewModelLocator* Locator();

    // Read and written on the user-interface thread only.
    static bool CanAppExit();
    static void SetCanAppExit(bool value);
};

} // namespace Zandrell
