#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::Commands::Busy {

// Closes the update notes: lowers the busy overlay.
class CloseBusyCommand final : public Utility::AlwaysExecutableCommand {
public:
    CloseBusyCommand() = default;

    // Whatever the parameter; fails as BusyOverlay::SetBusy does.
    void Execute(const Platform::Object& parameter) override;
};

} // namespace Zandrell::Commands::Busy
