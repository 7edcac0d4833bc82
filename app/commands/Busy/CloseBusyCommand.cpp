/*
 * Ends the busy state through a static call, so the command itself holds no state.
 */
#include "app/commands/Busy/CloseBusyCommand.h"

#include "app/overlays/BusyOverlay.h"

namespace Zandrell::Commands::Busy {

void CloseBusyCommand::Execute(const Platform::Object& /*parameter*/)
{
    Views::BusyOverlay::SetBusy(false, "");
}

} // namespace Zandrell::Commands::Busy
