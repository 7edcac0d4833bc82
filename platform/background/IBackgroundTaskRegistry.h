#pragma once

#include "platform/background/BackgroundTaskEntry.h"

#include <string>
#include <vector>

namespace Platform::Background {

class BackgroundTaskRegistration;

// The platform's side of background tasks: the access request, the application's registrations,
// registering and removing one. Failures throw.
class IBackgroundTaskRegistry {
public:
    virtual ~IBackgroundTaskRegistry() = default;

    // Returns at once; nothing depends on its answer.
    virtual void RequestAccess() = 0;
    // Registrations refer back to this registry, so they are valid while it lives.
    virtual std::vector<BackgroundTaskRegistration> AllTasks() = 0;
    // A registration of the same name is replaced.
    virtual BackgroundTaskRegistration Register(const BackgroundTaskEntry& entry) = 0;
    // cancelTask: also stop a run of the task that is in progress.
    virtual void Unregister(const std::string& name, bool cancelTask) = 0;
};

} // namespace Platform::Background
