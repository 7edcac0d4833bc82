#pragma once

#include "framework/commands/ICommand.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"

namespace Zandrell::Utility {

// The base of the application's command classes: a command that can always run, whatever
// the parameter, and leaves the action to its subclass. CanExecuteChanged keeps the handlers
// added from any thread but is never raised, since the answer never changes.
class AlwaysExecutableCommand : public Framework::Commands::ICommand {
public:
    bool CanExecute(const Platform::Object& parameter) const override;
    void Execute(const Platform::Object& parameter) override = 0;
    Platform::Event<>& CanExecuteChanged() override { return canExecuteChanged_; }

protected:
    AlwaysExecutableCommand() = default;

private:
    Platform::Event<> canExecuteChanged_;
};

} // namespace Zandrell::Utility
