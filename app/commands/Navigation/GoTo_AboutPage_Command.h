#pragma once

#include "app/commands/Navigation/PageNavigationCommand.h"
#include "app/viewmodels/PageTypes.h"

namespace Zandrell::Commands::Navigation {

// Declared with the others; nothing makes one yet.
class GoTo_AboutPage_Command final : public PageNavigationCommand {
public:
    GoTo_AboutPage_Command() : PageNavigationCommand(ViewModels::PageTypes::AboutPage()) {}
};

} // namespace Zandrell::Commands::Navigation
