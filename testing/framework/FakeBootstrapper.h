#pragma once

#include "framework/async/Task.h"
#include "framework/navigation/INavigationService.h"
#include "framework/startup/ActivatedEventArgs.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/Bootstrapper.h"
#include "framework/startup/ExistingContent.h"
#include "framework/startup/StartKind.h"
#include "framework/threading/IDispatcher.h"
#include "testing/framework/FakeNavigationService.h"

#include <memory>
#include <vector>

namespace Framework::Testing {

// A bootstrapper whose navigation services are FakeNavigationServices on the given dispatcher
// and which counts the back-button updates, remembering the flag each one saw.
class FakeBootstrapper final : public Startup::Bootstrapper {
public:
    explicit FakeBootstrapper(IDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void UpdateShellBackButton() override { backButtonUpdates_.push_back(ShowShellBackButton()); }
    Task<void> OnStartAsync(Startup::StartKind startKind, const Startup::ActivatedEventArgs& args) override;

    // The flag at each UpdateShellBackButton, in order.
    const std::vector<bool>& BackButtonUpdates() const { return backButtonUpdates_; }
    const std::vector<std::unique_ptr<FakeNavigationService>>& CreatedNavigationServices() const
    {
        return navigationServices_;
    }

protected:
    Navigation::INavigationService& CreateNavigationService(Startup::BackButton backButton,
                                                            Startup::ExistingContent existingContent) override;

private:
    IDispatcher& dispatcher_;
    std::vector<bool> backButtonUpdates_;
    std::vector<std::unique_ptr<FakeNavigationService>> navigationServices_;
};

} // namespace Framework::Testing
