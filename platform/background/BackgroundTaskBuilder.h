#pragma once

#include "platform/background/BackgroundTaskRegistration.h"
#include "platform/background/IBackgroundTaskRegistry.h"
#include "platform/background/TimeTrigger.h"

#include <optional>
#include <string>

namespace Platform::Background {

// Collects a task's name, entry point and trigger, then registers it with the registry.
class BackgroundTaskBuilder {
public:
    explicit BackgroundTaskBuilder(IBackgroundTaskRegistry& registry);

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& TaskEntryPoint() const { return taskEntryPoint_; }
    void SetTaskEntryPoint(std::string taskEntryPoint);
    void SetTrigger(const TimeTrigger& trigger);

    // Throws std::logic_error without a trigger; otherwise whatever the registry throws.
    BackgroundTaskRegistration Register() const;

private:
    IBackgroundTaskRegistry* registry_;
    std::string name_;
    std::string taskEntryPoint_;
    std::optional<TimeTrigger> trigger_;
};

} // namespace Platform::Background
