#include "framework/startup/Bootstrapper.h"

#include <atomic>

namespace Framework::Startup {

namespace {

std::atomic<Bootstrapper*> currentBootstrapper{nullptr};

} // namespace

Bootstrapper::Bootstrapper()
{
    currentBootstrapper.store(this, std::memory_order_release);
}

Bootstrapper::~Bootstrapper()
{
    Bootstrapper* self = this;
    currentBootstrapper.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

Bootstrapper* Bootstrapper::Current() noexcept
{
    return currentBootstrapper.load(std::memory_order_acquire);
}

Navigation::INavigationService& Bootstrapper::NavigationServiceFactory(BackButton backButton,
                                                                       ExistingContent existingContent)
{
    Navigation::INavigationService& created = CreateNavigationService(backButton, existingContent);
    if (navigationService_ == nullptr) {
        navigationService_ = &created;
    }
    return created;
}

Task<void> Bootstrapper::OnInitializeAsync(const ActivatedEventArgs& /*args*/)
{
    co_return;
}

} // namespace Framework::Startup
