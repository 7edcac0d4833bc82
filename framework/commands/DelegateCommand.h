#pragma once

#include "framework/commands/ICommand.h"

#include <functional>

namespace Framework::Commands {

// A command without parameter made of an action and an optional can-execute test; the
// parameter a binding passes is ignored. Without a test it can always execute.
class DelegateCommand final : public ICommand {
public:
    explicit DelegateCommand(std::function<void()> execute, std::function<bool()> canExecute = nullptr);

    bool CanExecute(const Platform::Object& parameter) const override;
    // Does nothing while the command cannot execute.
    void Execute(const Platform::Object& parameter) override;
    Platform::Event<>& CanExecuteChanged() override { return canExecuteChanged_; }

    void RaiseCanExecuteChanged() const { canExecuteChanged_.Invoke(); }

private:
    std::function<void()> execute_;
    std::function<bool()> canExecute_;
    Platform::Event<> canExecuteChanged_;
};

} // namespace Framework::Commands
