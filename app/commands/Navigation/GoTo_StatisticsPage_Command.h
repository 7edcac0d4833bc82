/*
 * Hands the statistics page to the base constructor, which keeps it as the target for each later
 * Execute.
 */
#pragma once

#include "app/commands/Navigation/PageNavigationCommand.h"
#include "app/viewmodels/PageTypes.h"

namespace Zandrell::Commands::Navigation {

class GoTo_StatisticsPage_Command final : public PageNavigationCommand {
public:
    GoTo_StatisticsPage_Command() : PageNavigationCommand(ViewModels::PageTypes::StatisticsPage()) {}
};

} // namespace Zandrell::Commands::Navigation
