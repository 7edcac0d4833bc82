/*
 * Forwards to the static fields of App and keeps no copy of its own, so readers depend on
 * AppState.h and not on App.h.
 */
#include "app/AppState.h"

#include "app/App.h"

namespace Zandrell {

Models::CurrentDeviceFamily AppState::CurrDeviceFamily()
{
    return App::CurrDeviceFamily;
}

Framework::Navigation::INavigationService* AppState::NavService()
{
    return App::NavService;
}

ViewModels::ViewModelLocator* AppState::Locator()
{
    return App::Locator;
}

bool AppState::CanAppExit()
{
    return App::CanAppExit;
}

void AppState::SetCanAppExit(bool value)
{
    App::CanAppExit = value;
}

} // namespace Zandrell
