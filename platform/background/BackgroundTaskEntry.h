#pragma once

#include "platform/background/TimeTrigger.h"

#include <string>
#include <string_view>

namespace Platform::Background {

// What one registration holds: the task's name, the class the task host activates, the trigger.
struct BackgroundTaskEntry {
    std::string Name;
    std::string TaskEntryPoint;
    TimeTrigger Trigger;

    bool operator==(const BackgroundTaskEntry&) const = default;

    // Empty when the entry can be stored and become systemd units; else what is wrong with it.
    // A name must be usable inside a unit name, so only letters, digits, '_', '.', ':', '-'.
    std::string Fault() const;
    // The part of Fault that concerns the name alone.
    static std::string NameFault(std::string_view name);

    static std::string TimerUnitName(std::string_view taskName);   // zandrell-NAME.timer
    static std::string ServiceUnitName(std::string_view taskName); // zandrell-NAME.service
};

} // namespace Platform::Background
