#include "platform/background/BackgroundTaskRegistration.h"

#include <utility>

namespace Platform::Background {

BackgroundTaskRegistration::BackgroundTaskRegistration(IBackgroundTaskRegistry& registry, BackgroundTaskEntry entry)
    : registry_(&registry), entry_(std::move(entry))
{}

void BackgroundTaskRegistration::Unregister(bool cancelTask) const
{
    registry_->Unregister(entry_.Name, cancelTask);
}

} // namespace Platform::Background
