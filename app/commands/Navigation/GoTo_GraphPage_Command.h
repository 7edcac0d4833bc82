/*
 * Fixes the graph page as the target at construction; the inherited Execute, which is final, does
 * the navigating.
 */
#pragma once

#include "app/commands/Navigation/PageNavigationCommand.h"
#include "app/viewmodels/PageTypes.h"

namespace Zandrell::Commands::Navigation {

class GoTo_GraphPage_Command final : public PageNavigationCommand {
public:
    GoTo_GraphPage_Command() : PageNavigationCommand(ViewModels::PageTypes::GraphPage()) {}
};

} // namespace Zandrell::Commands::Navigation
