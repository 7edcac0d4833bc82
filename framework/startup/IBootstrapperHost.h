#pragma once

#include "framework/navigation/INavigationService.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/ExistingContent.h"
#include "platform/foundation/TimeSpan.h"

namespace Framework::Startup {

// What runs a bootstrapper: the window, its frames and its back button. The bootstrapper
// hands these parts to its host, so that an application object can stay free of the toolkit
// that draws it. Called on the user-interface thread.
class IBootstrapperHost {
public:
    virtual ~IBootstrapperHost() = default;

    // A new navigation service for a frame of the window, kept by the host for its lifetime.
    virtual Navigation::INavigationService& CreateNavigationService(BackButton backButton,
                                                                    ExistingContent existingContent,
                                                                    Platform::TimeSpan cacheMaxDuration) = 0;
    virtual void UpdateShellBackButton(bool show) = 0;

protected:
    IBootstrapperHost() = default;
    IBootstrapperHost(const IBootstrapperHost&) = default;
    IBootstrapperHost& operator=(const IBootstrapperHost&) = default;
};

} // namespace Framework::Startup
