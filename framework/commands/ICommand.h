#pragma once

#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"

namespace Framework::Commands {

// What a bound control invokes, with the parameter its binding gives (empty when none).
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual bool CanExecute(const Platform::Object& parameter) const = 0;
    virtual void Execute(const Platform::Object& parameter) = 0;
    // Tells bound controls to ask CanExecute again; raised on the thread that raises it.
    virtual Platform::Event<>& CanExecuteChanged() = 0;

protected:
    ICommand() = default;
    ICommand(const ICommand&) = default;
    ICommand& operator=(const ICommand&) = default;
};

} // namespace Framework::Commands
