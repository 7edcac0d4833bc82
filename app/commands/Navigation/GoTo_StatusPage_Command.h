/*
 * Ties the shared navigation command to the status page; only the constructor argument differs
 * from its sibling commands.
 */
#pragma once

#include "app/commands/Navigation/PageNavigationCommand.h"
#include "app/viewmodels/PageTypes.h"

namespace Zandrell::Commands::Navigation {

class GoTo_StatusPage_Command final : public PageNavigationCommand {
public:
    GoTo_StatusPage_Command() : PageNavigationCommand(ViewModels::PageTypes::StatusPage()) {}
};

} // namespace Zandrell::Commands::Navigation
