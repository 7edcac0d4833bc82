/*
 * Wraps two callables as a command, requiring the action at construction and treating an empty
 * test as permission.
 */
#include "framework/commands/DelegateCommand.h"

#include <stdexcept>
#include <utility>

namespace Framework::Commands {

DelegateCommand::DelegateCommand(std::function<void()> execute, std::function<bool()> canExecute)
    : execute_(std::move(execute)), canExecute_(std::move(canExecute))
{
    if (!execute_) {
        throw std::invalid_argument("A delegate command needs an action");
    }
}

bool DelegateCommand::CanExecute(const Platform::Object& /*parameter*/) const
{
    return !canExecute_ || canExecute_();
}

void DelegateCommand::Execute(const Platform::Object& parameter)
{
    // Asks the test again, since its answer may have changed since the caller last asked.
    if (CanExecute(parameter)) {
        execute_();
    }
}

} // namespace Framework::Commands
