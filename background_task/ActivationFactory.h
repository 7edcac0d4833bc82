#pragma once

#include "platform/background/IBackgroundTask.h"

#include <memory>
#include <string_view>

namespace BackgroundTask {

// Creates the task classes by their full names, which are also their entry points.
class ActivationFactory {
public:
    // Nothing for a name that is not one of the task classes.
    static std::unique_ptr<Platform::Background::IBackgroundTask> ActivateInstance(std::string_view activatableClassId);
};

} // namespace BackgroundTask
