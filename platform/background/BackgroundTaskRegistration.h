#pragma once

#include "platform/background/BackgroundTaskEntry.h"
#include "platform/background/IBackgroundTaskRegistry.h"

#include <string>

namespace Platform::Background {

// One registration of the application, as the registry listed or made it.
class BackgroundTaskRegistration {
public:
    BackgroundTaskRegistration(IBackgroundTaskRegistry& registry, BackgroundTaskEntry entry);

    const std::string& Name() const { return entry_.Name; }
    const std::string& TaskEntryPoint() const { return entry_.TaskEntryPoint; }
    const TimeTrigger& Trigger() const { return entry_.Trigger; }
    const BackgroundTaskEntry& Entry() const { return entry_; }

    // cancelTask: also stop a run that is in progress (see the registry for what that can reach).
    void Unregister(bool cancelTask) const;

private:
    IBackgroundTaskRegistry* registry_;
    BackgroundTaskEntry entry_;
};

} // namespace Platform::Background
