#pragma once

#include "framework/async/Task.h"
#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/IFrameworkElement.h"
#include "framework/navigation/INavigationService.h"
#include "framework/startup/ActivatedEventArgs.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/ExistingContent.h"
#include "framework/startup/IBootstrapperHost.h"
#include "framework/startup/SplashScreen.h"
#include "framework/startup/StartKind.h"
#include "platform/foundation/TimeSpan.h"

#include <functional>
#include <memory>
#include <utility>

namespace Framework::Startup {

// The application object's base: it shows the splash while the application starts, then calls
// OnInitializeAsync and OnStartAsync. The window, the back button and the navigation services
// belong to the host that runs it (the Qt one), or to a derived class that overrides the two
// operations (a test's). Used on the user-interface thread.
class Bootstrapper {
public:
    using SplashFactory = std::function<std::shared_ptr<Controls::IFrameworkElement>(const SplashScreen&)>;

    virtual ~Bootstrapper();
    Bootstrapper(const Bootstrapper&) = delete;
    Bootstrapper& operator=(const Bootstrapper&) = delete;

    // The bootstrapper made last and still alive; null when there is none.
    static Bootstrapper* Current() noexcept;

    // Empty: no splash.
    const SplashFactory& GetSplashFactory() const { return splashFactory_; }
    void SetSplashFactory(SplashFactory factory) { splashFactory_ = std::move(factory); }

    // How long a left page stays cached; navigation services made afterwards take it.
    Platform::TimeSpan CacheMaxDuration() const { return cacheMaxDuration_; }
    void SetCacheMaxDuration(Platform::TimeSpan duration) { cacheMaxDuration_ = duration; }

    // Whether the shell shows a back button; UpdateShellBackButton applies it through the
    // host, and does nothing without one.
    bool ShowShellBackButton() const { return showShellBackButton_; }
    void SetShowShellBackButton(bool show) { showShellBackButton_ = show; }
    virtual void UpdateShellBackButton();

    // The theme of elements that ask for none; the host reads it when it starts.
    Controls::ApplicationTheme RequestedTheme() const { return requestedTheme_; }
    void SetRequestedTheme(Controls::ApplicationTheme theme) { requestedTheme_ = theme; }

    // Null when none runs this bootstrapper; the host sets itself while it runs it.
    IBootstrapperHost* Host() const { return host_; }
    void SetHost(IBootstrapperHost* host) { host_ = host; }

    // A new navigation service for a frame of the window, kept by the bootstrapper for its
    // lifetime. The first one made is the bootstrapper's NavigationService.
    Navigation::INavigationService& NavigationServiceFactory(BackButton backButton, ExistingContent existingContent);
    // Null until the factory has made one.
    Navigation::INavigationService* NavigationService() const { return navigationService_; }

    // Before the start; completes at once unless overridden.
    virtual Task<void> OnInitializeAsync(const ActivatedEventArgs& args);
    virtual Task<void> OnStartAsync(StartKind startKind, const ActivatedEventArgs& args) = 0;

protected:
    Bootstrapper();

    // Asks the host; throws std::logic_error without one.
    virtual Navigation::INavigationService& CreateNavigationService(BackButton backButton,
                                                                    ExistingContent existingContent);

private:
    SplashFactory splashFactory_;
    Platform::TimeSpan cacheMaxDuration_ = Platform::TimeSpan::MaxValue();
    bool showShellBackButton_ = true;
    Controls::ApplicationTheme requestedTheme_ = Controls::ApplicationTheme::Light;
    IBootstrapperHost* host_ = nullptr;
    Navigation::INavigationService* navigationService_ = nullptr;
};

} // namespace Framework::Startup
