#include "app/commands/Navigation/PageNavigationCommand.h"

#include "app/App.h"
#include "framework/async/StartAndForget.h"
#include "framework/navigation/INavigationService.h"

namespace Zandrell::Commands::Navigation {

void PageNavigationCommand::Execute(const Platform::Object& /*parameter*/)
{
    if (App::NavService != nullptr) {
        Framework::StartAndForget(App::NavService->Navigate(page_));
    }
}

} // namespace Zandrell::Commands::Navigation
