#pragma once

#include "app/models/CurrentDeviceFamily.h"

#include <functional>
#include <string>

namespace Framework::Navigation {
class INavigationService;
}

namespace Zandrell::ViewModels {
class ViewModelLocator;
}

namespace Zandrell {

// The application object. Its start-up (the bootstrapper base, the constructor,
// OnInitializeAsync, OnStartAsync) comes with the start-up itself; the process-wide fields are
// here already so that the Qt-free core can read them without any of that.
class App {
public:
    // Plain fields without a lock: written on the user-interface thread during start-up before
    // any reader runs (CanAppExit: read and written there only).
    static inline Models::CurrentDeviceFamily CurrDeviceFamily = Models::CurrentDeviceFamily::Mobile;
    static inline Framework::Navigation::INavigationService* NavService = nullptr;
    static inline ViewModels::ViewModelLocator* Locator = nullptr;
    static inline bool CanAppExit = false;

    // Sets CurrDeviceFamily: Mobile first, then Desktop when the platform's device family text
    // is "Windows.Desktop". Any failure of the reading leaves Mobile and is not reported.
    static void DecideCurrDeviceFamily(const std::function<std::string()>& readDeviceFamily);
    // The same from the platform's own device family.
    static void DecideCurrDeviceFamily();
};

} // namespace Zandrell
