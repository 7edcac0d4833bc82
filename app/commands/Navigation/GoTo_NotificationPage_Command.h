/*
 * Supplies the notifications page to the base class, whose Execute opens it; there is no behaviour
 * of its own here.
 */
#pragma once

#include "app/commands/Navigation/PageNavigationCommand.h"
#include "app/viewmodels/PageTypes.h"

namespace Zandrell::Commands::Navigation {

class GoTo_NotificationPage_Command final : public PageNavigationCommand {
public:
    GoTo_NotificationPage_Command() : PageNavigationCommand(ViewModels::PageTypes::Notifications()) {}
};

} // namespace Zandrell::Commands::Navigation
