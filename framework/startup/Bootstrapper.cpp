/*
 * Keeps the process-wide pointer to the current bootstrapper and passes window work on to the
 * host. Without a host, updating the back button does nothing, while making a navigation service
 * throws.
 */
#include "framework/startup/Bootstrapper.h"

#include <atomic>
#include <stdexcept>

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
    // Clears the pointer only if it still names this object: when a second bootstrapper was made
    // after this one, destroying this one leaves the second current. The exchange needs a local
    // because it overwrites the expected value on a mismatch.
    currentBootstrapper.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

Bootstrapper* Bootstrapper::Current() noexcept
{
    return currentBootstrapper.load(std::memory_order_acquire);
}

Navigation::INavigationService& Bootstrapper::NavigationServiceFactory(BackButton backButton,
                                                                       ExistingContent existingContent)
{
    // Runs first, so an exception from it leaves navigationService_ as it was.
    Navigation::INavigationService& created = CreateNavigationService(backButton, existingContent);
    if (navigationService_ == nullptr) {
        navigationService_ = &created;
    }
    return created;
}

void Bootstrapper::UpdateShellBackButton()
{
    if (host_ != nullptr) {
        host_->UpdateShellBackButton(showShellBackButton_);
    }
}

Navigation::INavigationService& Bootstrapper::CreateNavigationService(BackButton backButton,
                                                                      ExistingContent existingContent)
{
    if (host_ == nullptr) {
        throw std::logic_error("No host runs the bootstrapper, so it has no window to make a frame in");
    }
    return host_->CreateNavigationService(backButton, existingContent, cacheMaxDuration_);
}

Task<void> Bootstrapper::OnInitializeAsync(const ActivatedEventArgs& /*args*/)
{
    co_return;
}

} // namespace Framework::Startup
