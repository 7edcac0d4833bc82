/*
 * Starts a navigation to the page fixed at construction.
 */
#include "app/commands/Navigation/PageNavigationCommand.h"

#include "app/AppState.h"
#include "framework/async/StartAndForget.h"
#include "framework/navigation/INavigationService.h"

namespace Zandrell::Commands::Navigation {

void PageNavigationCommand::Execute(const Platform::Object& /*parameter*/)
{
    // The service is looked up on each run, so a command made before start-up still works later.
    if (Framework::Navigation::INavigationService* navigation = AppState::NavService()) {
        Framework::StartAndForget(navigation->Navigate(page_));
    }
}

} // namespace Zandrell::Commands::Navigation
