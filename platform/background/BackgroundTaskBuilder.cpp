#include "platform/background/BackgroundTaskBuilder.h"

#include <stdexcept>
#include <utility>

namespace Platform::Background {

BackgroundTaskBuilder::BackgroundTaskBuilder(IBackgroundTaskRegistry& registry) : registry_(&registry) {}

void BackgroundTaskBuilder::SetName(std::string name)
{
    name_ = std::move(name);
}

void BackgroundTaskBuilder::SetTaskEntryPoint(std::string taskEntryPoint)
{
    taskEntryPoint_ = std::move(taskEntryPoint);
}

void BackgroundTaskBuilder::SetTrigger(const TimeTrigger& trigger)
{
    trigger_ = trigger;
}

BackgroundTaskRegistration BackgroundTaskBuilder::Register() const
{
    if (!trigger_) {
        throw std::logic_error("the background task \"" + name_ + "\" has no trigger");
    }
    return registry_->Register(BackgroundTaskEntry{name_, taskEntryPoint_, *trigger_});
}

} // namespace Platform::Background
