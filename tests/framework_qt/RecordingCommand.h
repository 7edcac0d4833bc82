#pragma once

#include "framework/commands/ICommand.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"

#include <vector>

namespace QtTests {

// A command that keeps every parameter it executed with; it refuses the text "refuse", and
// everything while disabled.
class RecordingCommand final : public Framework::Commands::ICommand {
public:
    bool CanExecute(const Platform::Object& parameter) const override
    {
        return enabled_ && !(parameter.Is<std::string>() && parameter.As<std::string>() == "refuse");
    }
    void Execute(const Platform::Object& parameter) override { executed_.push_back(parameter); }
    Platform::Event<>& CanExecuteChanged() override { return canExecuteChanged_; }

    void SetEnabled(bool enabled)
    {
        enabled_ = enabled;
        canExecuteChanged_.Invoke();
    }
    const std::vector<Platform::Object>& Executed() const { return executed_; }

private:
    bool enabled_ = true;
    std::vector<Platform::Object> executed_;
    Platform::Event<> canExecuteChanged_;
};

} // namespace QtTests
