#include "app/commands/Navigation/PageNavigationCommand.h"

#include "app/App.h"
#include "framework/navigation/INavigationService.h"

namespace Zandrell::Commands::Navigation {

void PageNavigationCommand::Execute(const Platform::Object& /*parameter*/)
{
    if (App::NavService != nullptr) {
        static_cast<void>(App::NavService->Navigate(page_));
    }
}

} // namespace Zandrell::Commands::Navigation
